// A value the editor remembers between runs, declared by what it belongs to:
// its key in the settings file, its default, and the check of what is read.
// A value missing, damaged or out of range reads as the default.
#pragma once

#include <QPoint>
#include <QRect>
#include <QVariant>
#include <optional>

namespace picoran {

template <class T>
struct Remembered {
    const char* key;
    T fallback;
    // The value read, or nothing when it is not one this owner takes.
    std::optional<T> (*check)(const QVariant& read);
};

// The usual checks.
std::optional<bool> AnyBool(const QVariant& read);
std::optional<QPoint> AnyPoint(const QVariant& read);
// A rectangle of a positive size.
std::optional<QRect> ValidRect(const QVariant& read);
// A whole number from Low to High.
template <int Low, int High>
std::optional<int> IntFrom(const QVariant& read) {
    bool ok = false;
    const int value = read.toInt(&ok);
    if (!ok || value < Low || value > High) return std::nullopt;
    return value;
}

}  // namespace picoran
