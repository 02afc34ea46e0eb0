/*
 * Checks that turn a stored QVariant into a typed value or into nothing; AnyBool refuses only a
 * missing value, since toBool gives an answer for the rest.
 */
#include "ui/settings/remembered.h"

namespace picoran {

std::optional<bool> AnyBool(const QVariant& read) {
    if (!read.isValid()) return std::nullopt;
    return read.toBool();
}

std::optional<QPoint> AnyPoint(const QVariant& read) {
    if (!read.canConvert<QPoint>()) return std::nullopt;
    return read.toPoint();
}

std::optional<QRect> ValidRect(const QVariant& read) {
    if (!read.canConvert<QRect>()) return std::nullopt;
    const QRect rect = read.toRect();
    if (!rect.isValid()) return std::nullopt;
    return rect;
}

}  // namespace picoran
