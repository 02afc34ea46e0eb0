#include "ui/actions/menu_key_filter.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace picoran {

namespace {

bool IsUndoOrRedoKey(const QKeyEvent* key) {
    const QKeyCombination combination = key->keyCombination();
    return combination == QKeyCombination(Qt::CTRL, Qt::Key_Z) ||
           combination == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
           combination == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
}

// A spin box's read-only text, or a part of it.
bool InSpinBox(const QObject* object) {
    return qobject_cast<const QAbstractSpinBox*>(object) ||
           (object && qobject_cast<const QAbstractSpinBox*>(object->parent()));
}

// A key that belongs to an open menu: an item's access letter (a letter or a
// digit, Shift at the most), or Delete, which a menu ignores but which must
// not delete the selection below it either.
bool IsMenusKey(const QKeyEvent* key) {
    const QString text = key->text();
    if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Delete) return true;
    return (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier && text.size() == 1 &&
           text[0].isLetterOrNumber();
}

}  // namespace

bool MenuKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // With a menu open (or the menu bar taking keys after Alt), a letter or
    // Delete is the menu's: no single-key shortcut of a window below takes it.
    if (type == QEvent::ShortcutOverride &&
        (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched)) &&
        IsMenusKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Undo and redo always go to the editor's history, never to a field's
        // own; a spin box's read-only text takes no menu shortcut (Ctrl+C, the
        // tools' single keys).
        const bool menuKey =
            IsUndoOrRedoKey(key) ||
            (InSpinBox(watched) &&
             (key->modifiers().testFlag(Qt::ControlModifier) || type == QEvent::ShortcutOverride));
        if (menuKey) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace picoran
