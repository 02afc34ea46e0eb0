/*
 * Answers the assistive tools' questions about one menu item from its QAction and the menu or menu
 * bar that shows it. Nothing is cached: each answer is read from the two when asked, so a changed
 * caption, key or state shows at once. The owner gives the place, window, parent and active item;
 * the action gives the rest. Both are held weakly, and most methods use them unchecked, so isValid
 * must hold before the others are called.
 */
#include "ui/accessibility/menu_item_accessible.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include "ui/actions/item_path.h"

namespace picoran {

MenuItemAccessible::MenuItemAccessible(QWidget* owner, QAction* action)
    : owner_(owner), action_(action) {}

// Both pointers turn null when their object is destroyed, so the item stops being valid as soon as
// either is gone.
bool MenuItemAccessible::isValid() const { return owner_ && action_; }

QObject* MenuItemAccessible::object() const { return action_; }

QWindow* MenuItemAccessible::window() const {
    return owner_ ? owner_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(owner_);
}

// A submenu is the one possible child, at index 0, in step with childCount and indexOfChild.
QAccessibleInterface* MenuItemAccessible::child(int index) const {
    return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu())
                                         : nullptr;
}

int MenuItemAccessible::childCount() const { return action_->menu() ? 1 : 0; }

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Compares the objects behind the interfaces, as the caller may hold a different interface
    // pointer to the same menu.
    return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
}

QAccessibleInterface* MenuItemAccessible::childAt(int, int) const { return nullptr; }

QString MenuItemAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return WithoutAccessLetter(action_->text());
        case QAccessible::Description:
            // An item without a hint is described by its path through the menus instead.
            return action_->statusTip().isEmpty() ? ItemPath(*action_) : action_->statusTip();
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
    }
}

void MenuItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect MenuItemAccessible::rect() const {
    // actionGeometry is in the widget's own coordinates, while the tools expect screen ones, hence
    // the shift by the widget's global origin.
    if (const auto* bar = qobject_cast<const QMenuBar*>(owner_.data()))
        return bar->actionGeometry(action_).translated(bar->mapToGlobal(QPoint(0, 0)));
    if (const auto* menu = qobject_cast<const QMenu*>(owner_.data()))
        return menu->actionGeometry(action_).translated(menu->mapToGlobal(QPoint(0, 0)));
    return {};
}

QAccessible::Role MenuItemAccessible::role() const {
    return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
    QAccessible::State state;
    if (!owner_->isVisible() || !action_->isVisible()) state.invisible = true;
    // The owner is either a bar or a menu, so at most one of the two casts sets this.
    const QAction* active = nullptr;
    if (const auto* bar = qobject_cast<const QMenuBar*>(owner_.data()))
        active = bar->activeAction();
    if (const auto* menu = qobject_cast<const QMenu*>(owner_.data())) active = menu->activeAction();
    if (active == action_) state.focused = true;
    state.focusable = true;
    if (action_->isSeparator() || !action_->isEnabled()) state.disabled = true;
    if (action_->isCheckable()) state.checkable = true;
    if (action_->isChecked()) state.checked = true;
    if (action_->menu()) state.hasPopup = true;
    return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    // With two base classes the action part lies at its own address. The result is a void pointer,
    // so the cast has to be made here; returning this would give the wrong part.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
    // A separator offers nothing; an item with a submenu offers to open it and any other offers to
    // be pressed.
    if (action_->isSeparator()) return {};
    return {action_->menu() ? showMenuAction() : pressAction()};
}

void MenuItemAccessible::doAction(const QString& actionName) {
    // A tool may ask at any time, so a disabled item ignores the request, as it does for the
    // mouse.
    if (!action_->isEnabled()) return;
    if (actionName == pressAction()) {
        action_->trigger();
    } else if (actionName == showMenuAction()) {
        // Making the item active in its owner is how its submenu is asked for; only the cast that
        // fits the owner acts.
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) bar->setActiveAction(action_);
        if (auto* menu = qobject_cast<QMenu*>(owner_.data())) menu->setActiveAction(action_);
    }
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString&) const {
    QStringList keys;
    for (const QKeySequence& key : action_->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    return keys;
}

}  // namespace picoran
