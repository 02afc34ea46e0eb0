// The main window's menu bar built from the action table, with the drawing
// tools and the whole-stage operations from theirs. Each item runs its
// command under the guard; then, and whenever the editor reports a change,
// Refresh sets every item's enabled and checked state from one ActionState.
#pragma once

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "ui/actions/action_state.h"
#include "ui/actions/action_table.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace picoran {

class KeyBindings;
class TranslatedTexts;

class EditorActions : public QObject {
  public:
    // The items' keys are those in force in `keys`, and follow its changes.
    EditorActions(QMenuBar* bar, TranslatedTexts& texts, KeyBindings& keys, Commands& commands,
                  std::function<ActionState()> state);

    void Refresh();
    // The items whose keys act only in the controls given them (the tools'
    // single keys and the like).
    const std::vector<QAction*>& ControlKeyActions() const { return controlKeyActions_; }

  private:
    // An item that runs a command, with its default keys, which act in the
    // whole application or, for a control key, only in the controls given it.
    QAction* AddItem(QMenu* menu, const char* context, const QString& name, const char* caption,
                     const char* hint, const QList<QKeySequence>& shortcuts, bool controlKey);
    void ApplyKeys();
    QMenu* AddSubmenu(QMenu* menu, const char* context, const char* name, const char* caption,
                      const char* hint);
    void AddEntry(QMenuBar* bar, const ActionEntry& entry);
    void AddPlaceholder(const ActionEntry& entry, QMenu* menu);
    void AddTools(QMenu* menu);
    void AddStageOperations(QMenu* menu);
    // Runs the command under the guard and shows the state it leaves.
    void Run(const std::function<void()>& command);
    void RebuildRecentFiles(const QStringList& files);

    TranslatedTexts& texts_;
    KeyBindings& keys_;
    Commands& commands_;
    std::function<ActionState()> state_;
    std::array<QAction*, kActionCount> items_{};  // a menu's item is its menuAction
    std::array<QMenu*, kActionCount> menus_{};
    std::array<QActionGroup*, 5> groups_{};  // by RadioGroup
    std::vector<QAction*> controlKeyActions_;
    std::vector<QAction*> toolActions_;  // in the tool table's order
    std::vector<QAction*> boundItems_;   // every item with keys of its own
    QMenu* recentMenu_ = nullptr;
    QStringList recentShown_;
};

}  // namespace picoran
