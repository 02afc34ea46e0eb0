// A menu item as the assistive tools see it: Qt's own menu items have a name
// but no description, so the editor gives them one, the item's hint (or,
// where it has none, the menus it is in), with everything else a menu item
// tells: its role, state, place, submenu, keys and actions.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QWidget;

namespace picoran {

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // The item in the menu or the menu bar that shows it.
    MenuItemAccessible(QWidget* owner, QAction* action);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    QPointer<QWidget> owner_;
    QPointer<QAction> action_;
};

}  // namespace picoran
