// Sends the keys of the main window's fields and menus where the menus expect
// them: undo and redo to the editor's history rather than a field's own, no
// menu shortcut from a spin box's read-only text, and in an open menu (or the
// menu bar after Alt) a letter to the item that has it as its access letter,
// never to a tool's single key, and Delete to the menu, not to the selection.
#pragma once

#include <QObject>

namespace picoran {

class MenuKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace picoran
