// What the menu commands reach: the one narrow view of the editor that each
// command class holds instead of the main window.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace picoran {

class BlockPalette;
class EditorSettings;
class KeyBindings;
class LeftPanel;
class Platform;
class StageScrollArea;
class StageView;
class WorkingDocument;
struct EditorDialogs;

struct CommandContext {
    WorkingDocument& document;
    Platform& platform;
    StageView& view;
    StageScrollArea& stageArea;
    LeftPanel& panel;
    BlockPalette& palette;
    EditorSettings& settings;
    EditorDialogs& dialogs;
    KeyBindings& keys;
    // The main window, as the parent of the windows that commands open.
    QWidget& window;
    // Where the program is: the manual and the translations are looked for
    // in and under it.
    QString programFolder;
    // Sets the menu items' state again after a change made outside a command.
    std::function<void()> refreshActions;
    // Keeps what the editor remembers and ends it; the changes were asked about.
    std::function<void()> leave;
};

}  // namespace picoran
