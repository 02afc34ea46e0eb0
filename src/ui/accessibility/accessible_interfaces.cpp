/*
 * Registers a factory with Qt that picks the editor's own accessible object for a stage view, a
 * status bar or a menu action. Qt calls it with an object when it needs an interface for it.
 */
#include "ui/accessibility/accessible_interfaces.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/accessibility/menu_item_accessible.h"
#include "ui/accessibility/stage_view_accessible.h"
#include "ui/accessibility/status_bar_accessible.h"
#include "ui/panels/status_bar.h"
#include "ui/stage/stage_view.h"

namespace picoran {

namespace {

QAccessibleInterface* EditorInterface(const QString&, QObject* object) {
    if (auto* view = qobject_cast<StageView*>(object)) return new StageViewAccessible(view);
    if (auto* bar = dynamic_cast<PanelStatusBar*>(object)) return new StatusBarAccessible(bar);
    // An action shown in several places is reported under the first menu or menu bar in its list;
    // one shown in neither falls through to null.
    if (auto* action = qobject_cast<QAction*>(object)) {
        // The menu or the menu bar that shows it.
        for (QObject* shown : action->associatedObjects())
            if (qobject_cast<QMenu*>(shown) || qobject_cast<QMenuBar*>(shown))
                return new MenuItemAccessible(static_cast<QWidget*>(shown), action);
    }
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(EditorInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace picoran
