// Every menu command of the main window in one table, in menu order: what the
// menu bar is built from and what its items run. The drawing tools and the
// whole-stage operations come from their own tables, inserted where their
// placeholders stand; the recent files where theirs stands.
#pragma once

#include <QString>
#include <span>

namespace picoran {

struct ActionState;
struct Commands;

enum class ActionId {
    FileMenu,
    WorkFileMenu,
    New,
    OpenWorkFile,
    OpenThemeFile,
    Save,
    SaveAs,
    StageFileMenu,
    OpenStageFile,
    SaveStageFile,
    ImportBitmapFile,
    ImportClipboardBitmap,
    ExportTheme,
    SaveStageSheet,
    RecentMenu,
    RecentFiles,
    ReopenLast,
    Exit,
    ModeMenu,
    PlaceMode,
    ZeroPointMode,
    OnePointMode,
    ToolMenu,
    Tools,
    SymmetryMenu,
    SymmetryOff,
    SymmetryLeftRight,
    SymmetryTopBottom,
    SymmetryBoth,
    ChooseBlock,
    PreviousColor,
    NextColor,
    DarkerShade,
    BrighterShade,
    EditMenu,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Delete,
    StageOperations,
    ViewMenu,
    StageOverview,
    ZoomMenu,
    ZoomIn,
    ZoomOut,
    ZoomToFit,
    Grid,
    ColorSigns,
    ReferenceMenu,
    ChooseReference,
    ShowReference,
    ReferenceOpacityMenu,
    ReferenceOpacityLight,
    ReferenceOpacityMedium,
    ReferenceOpacityStrong,
    AdjustReference,
    FitReference,
    FillReference,
    ConvertReference,
    ClearReference,
    LanguageMenu,
    Japanese,
    English,
    SystemLanguage,
    KeyBindings,
    HelpMenu,
    Help,
    About,
    WriteStagePictures,
    DebugView,
};
inline constexpr int kActionCount = static_cast<int>(ActionId::DebugView) + 1;

enum class ActionKind {
    Menu,         // a menu of the menu bar
    Submenu,      // a menu in a menu
    Item,         // a command
    Check,        // a command shown checked while its state holds
    Radio,        // one of a group, one of which is checked
    Placeholder,  // where the items of another table or of the state go
};

// The radio items that exclude each other.
enum class RadioGroup { None, EditMode, Symmetry, Language, ReferenceOpacity };

enum ActionFlag : unsigned {
    kSeparatorBefore = 1,
    kHidden = 2,
    // A key that acts only in the controls that take the tools' single keys,
    // so that with a menu open a letter still chooses its item.
    kControlKey = 4,
};

struct ActionEntry {
    ActionId id;
    ActionKind kind;
    ActionId menu;        // the menu it is in; a menu of the bar names itself
    const char* name;     // the objectName, by which tests and the manual find it
    const char* caption;  // a source text of kMainWindowTexts; empty where the state sets it
    const char* hint = "";
    const char* shortcuts = "";  // in QKeySequence's portable text, several apart by "; "
    unsigned flags = 0;
    RadioGroup group = RadioGroup::None;
    void (*run)(Commands& commands) = nullptr;
    // Nothing: always enabled, never checked.
    bool (*enabled)(const ActionState& state) = nullptr;
    bool (*checked)(const ActionState& state) = nullptr;
    // The caption where it follows the state.
    QString (*captionNow)(const ActionState& state) = nullptr;
};

// Every row, in the order of ActionId.
std::span<const ActionEntry> Actions();

}  // namespace picoran
