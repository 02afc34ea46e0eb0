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

class TranslatedTexts;

class EditorActions : public QObject {
  public:
    EditorActions(QMenuBar* bar, TranslatedTexts& texts, Commands& commands,
                  std::function<ActionState()> state);

    void Refresh();
    // The tools' items, whose single keys act only in the controls given them.
    const std::vector<QAction*>& ToolActions() const { return toolActions_; }

  private:
    QAction* AddItem(QMenu* menu, const char* context, const char* name, const char* caption,
                     const char* hint, const QList<QKeySequence>& shortcuts);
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
    Commands& commands_;
    std::function<ActionState()> state_;
    std::array<QAction*, kActionCount> items_{};  // a menu's item is its menuAction
    std::array<QMenu*, kActionCount> menus_{};
    std::array<QActionGroup*, 4> groups_{};  // by RadioGroup
    std::vector<QAction*> toolActions_;      // in the tool table's order
    QMenu* recentMenu_ = nullptr;
    QStringList recentShown_;
};

}  // namespace picoran
