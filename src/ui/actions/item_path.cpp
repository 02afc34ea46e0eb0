/*
 * Builds a menu item's path by climbing from the item through the menus it is in, with the access
 * key marks taken out of each caption.
 */
#include "ui/actions/item_path.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>

namespace picoran {

QString WithoutAccessLetter(QString caption) {
    static const QRegularExpression accessLetter(QStringLiteral("\\(&.\\)"));
    // The bracketed form goes first: with the bare & removed before it, "(&S)" would stay behind
    // as "(S)".
    caption.remove(accessLetter);
    caption.remove(QLatin1Char('&'));
    return caption;
}

QString ItemPath(const QAction& item) {
    QStringList path{WithoutAccessLetter(item.text())};
    for (const QMenu* menu = qobject_cast<const QMenu*>(item.parent()); menu;
         menu = qobject_cast<const QMenu*>(menu->parentWidget()))
        path.prepend(WithoutAccessLetter(menu->title()));
    return path.join(QStringLiteral(" → "));
}

}  // namespace picoran
