/*
 * Holds the editor's menus as one constant table and checks its shape while compiling. A row says
 * where an action sits and what it is called, and carries small functions: one runs a command
 * through Commands, others read an ActionState to tell whether the item is enabled, whether it is
 * checked and, for undo and redo, what its caption is. The rows keep no state of their own, so
 * whoever uses the table must ask these functions again when the state changes. The order of the
 * rows matters twice: a row stands at its id's number, and a menu stands before what it contains.
 */
#include "ui/actions/action_table.h"

#include <array>

#include "model/brush_steps.h"
#include "model/stage_operation_table.h"
#include "ui/actions/action_state.h"
#include "ui/commands/commands.h"
#include "ui/main_window/main_window_texts.h"
#include "ui/panels/block_palette.h"
#include "ui/stage/stage_scroll_area.h"
#include "ui/stage/stage_view.h"
#include "ui/text/translated_texts.h"

namespace picoran {

namespace {

using enum ActionId;
using enum ActionKind;

// The undo and redo items name the step they would take.
QString StepCaption(const char* command, const char* step) {
    // The command and step texts reach this function as Japanese source texts and are looked up
    // here, at the call, rather than when the table is made. A caption built after a change of
    // language can therefore come out in the new one. The two come from different text tables, so
    // a step name has to be one of kUndoStepTexts and not a main window text.
    const QString caption = Translated(kMainWindowTexts, command);
    // Looks at the first character to see whether there is a step to name. An empty string gives
    // the plain command, while a step text is added after a colon and a space, as in "元に戻す(&U): "
    // followed by the step. The pointer is read without a null test, so "no step" must be given as
    // "", which is the default in ActionState, and not as nullptr.
    return *step ? caption + QStringLiteral(": ") + Translated(kUndoStepTexts, step) : caption;
}

// A row gives, in order: id, kind, menu, object name, caption, hint, keys, flags, radio group,
// then the functions to run, to enable, to check and to caption. Trailing fields may be left out,
// but one in the middle needs a filler, such as nullptr for a radio item with no enabling test.
// Several keys are parted by "; ", as in "Ctrl++; Ctrl+=". Placeholder rows have an empty name and
// caption and only mark a spot in their menu. To add an action, put its row at the place its id
// has in the enum, below the row of its menu.
constexpr std::array<ActionEntry, kActionCount> kActions{{
    {FileMenu, Menu, FileMenu, "fileMenu",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ファイル(&F)")},
    {WorkFileMenu, Submenu, FileMenu, "workFileMenu",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "作業ファイル(&W)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "作業ファイル（普段はこの形式で読み書きする）")},
    {New, Item, WorkFileMenu, "newAction", QT_TRANSLATE_NOOP("picoran::MainWindow", "新規作成(&N)"),
     "", "Ctrl+N", 0, RadioGroup::None, [](Commands& c) { c.files.NewDocument(); }},
    {OpenWorkFile, Item, WorkFileMenu, "openWorkFileAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "開く(&O)..."), "", "Ctrl+O", kSeparatorBefore,
     RadioGroup::None, [](Commands& c) { c.files.OpenWorkFile(); }},
    {OpenThemeFile, Item, WorkFileMenu, "openThemeFileAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "テーマファイルから開く(&T)..."),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "テーマファイルのステージデータを新しい作業として開く"),
     "", 0, RadioGroup::None, [](Commands& c) { c.files.OpenThemeFile(); }},
    {Save, Item, WorkFileMenu, "saveAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "上書き保存(&S)"), "", "Ctrl+S", kSeparatorBefore,
     RadioGroup::None, [](Commands& c) { c.files.SaveWorkFile(); }},
    {SaveAs, Item, WorkFileMenu, "saveAsAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "名前を付けて保存(&A)..."), "", "Ctrl+Shift+S", 0,
     RadioGroup::None, [](Commands& c) { c.files.SaveWorkFileAs(); }},
    {StageFileMenu, Submenu, FileMenu, "stageFileMenu",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "単体ステージファイル(&U)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "1ステージのみの読み書き"), "", kSeparatorBefore},
    {OpenStageFile, Item, StageFileMenu, "openStageFileAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "開く(&O)..."), "", "", 0, RadioGroup::None,
     [](Commands& c) { c.files.OpenStageFile(); }},
    {SaveStageFile, Item, StageFileMenu, "saveStageFileAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "名前を付けて保存(&S)..."), "", "", 0,
     RadioGroup::None, [](Commands& c) { c.files.SaveStageFile(); }},
    {ImportBitmapFile, Item, StageFileMenu, "importBitmapFileAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ファイルからビットマップ変換(&B)..."),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ビットマップファイルをステージデータに変換する。"),
     "", kSeparatorBefore, RadioGroup::None, [](Commands& c) { c.import.ImportBitmapFile(); }},
    // Ctrl+C belongs to the bitmap conversion, and Ctrl+V to the vertical tidy.
    {ImportClipboardBitmap, Item, StageFileMenu, "importClipboardBitmapAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "クリップボードからビットマップ変換(&C)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "クリップボードにあるビットマップをステージデータに変換する。"),
     "Ctrl+C", 0, RadioGroup::None, [](Commands& c) { c.import.ImportClipboardBitmap(); }},
    {ExportTheme, Item, FileMenu, "exportThemeAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "テーマファイルとして保存(&S)..."),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "最終保存形式（テーマファイルはエディタで再編集できません。）"),
     "", kSeparatorBefore, RadioGroup::None, [](Commands& c) { c.files.ExportThemeFile(); }},
    {SaveStageSheet, Item, FileMenu, "saveStageSheetAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ステージ一覧を画像で保存(&I)..."),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "使用中のステージを番号、テーマ名、作者名とともに1枚のPNG画像にする。"),
     "", 0, RadioGroup::None, [](Commands& c) { c.stageList.SaveStageSheet(); }},
    {RecentMenu, Submenu, FileMenu, "recentMenu",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "最近使ったファイル(&R)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "最近開いたり保存したりした作業ファイル"), "",
     kSeparatorBefore, RadioGroup::None, nullptr,
     [](const ActionState& s) { return !s.recentFiles.isEmpty(); }},
    {RecentFiles, Placeholder, RecentMenu, "", ""},
    // Off by default; at start, after the recovery dialog.
    {ReopenLast, Check, FileMenu, "reopenLastAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "前回の作業ファイルを開いて起動(&L)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "起動したとき、最後に使った作業ファイルを開く。"), "",
     0, RadioGroup::None, [](Commands& c) { c.reopen.ToggleReopenLast(); }, nullptr,
     [](const ActionState& s) { return s.reopenLast; }},
    {Exit, Item, FileMenu, "exitAction", QT_TRANSLATE_NOOP("picoran::MainWindow", "終了(&X)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "エディタを終了する。"), "Ctrl+Q", kSeparatorBefore,
     RadioGroup::None, [](Commands& c) { c.files.Exit(); }},

    {ModeMenu, Menu, ModeMenu, "modeMenu", QT_TRANSLATE_NOOP("picoran::MainWindow", "モード(&M)")},
    {PlaceMode, Radio, ModeMenu, "placeModeAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "通常"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ブロックを置きます。"), "", 0, RadioGroup::EditMode,
     [](Commands& c) { c.context.view.SetEditMode(EditMode::Place); }, nullptr,
     [](const ActionState& s) { return s.editMode == EditMode::Place; }},
    {ZeroPointMode, Radio, ModeMenu, "zeroPointModeAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "0ポイントブロック化"),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "既に置いてあるブロックを0ポイントブロックに置き換えます。"),
     "", 0, RadioGroup::EditMode,
     [](Commands& c) { c.context.view.SetEditMode(EditMode::ZeroPoint); }, nullptr,
     [](const ActionState& s) { return s.editMode == EditMode::ZeroPoint; }},
    {OnePointMode, Radio, ModeMenu, "onePointModeAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "1ポイントブロック化"),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "既に置いてあるブロックを1ポイントブロックに置き換えます。"),
     "", 0, RadioGroup::EditMode,
     [](Commands& c) { c.context.view.SetEditMode(EditMode::OnePoint); }, nullptr,
     [](const ActionState& s) { return s.editMode == EditMode::OnePoint; }},

    {ToolMenu, Menu, ToolMenu, "toolMenu", QT_TRANSLATE_NOOP("picoran::MainWindow", "ツール(&T)")},
    {Tools, Placeholder, ToolMenu, "", ""},
    {SymmetryMenu, Submenu, ToolMenu, "symmetryMenu",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "対称(&Y)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "描いたブロックを鏡写しの位置にも同時に置く。"), "",
     kSeparatorBefore},
    {SymmetryOff, Radio, SymmetryMenu, "symmetryOffAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "なし(&N)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "鏡写しにせずに描く。"), "", 0, RadioGroup::Symmetry,
     [](Commands& c) { c.context.view.SetSymmetry(Symmetry::Off); }, nullptr,
     [](const ActionState& s) { return s.symmetry == Symmetry::Off; }},
    {SymmetryLeftRight, Radio, SymmetryMenu, "symmetryLeftRightAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "左右(&H)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "左右の中心で鏡写しにして描く。"), "", 0,
     RadioGroup::Symmetry, [](Commands& c) { c.context.view.SetSymmetry(Symmetry::LeftRight); },
     nullptr, [](const ActionState& s) { return s.symmetry == Symmetry::LeftRight; }},
    {SymmetryTopBottom, Radio, SymmetryMenu, "symmetryTopBottomAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "上下(&V)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "上下の中心で鏡写しにして描く。"), "", 0,
     RadioGroup::Symmetry, [](Commands& c) { c.context.view.SetSymmetry(Symmetry::TopBottom); },
     nullptr, [](const ActionState& s) { return s.symmetry == Symmetry::TopBottom; }},
    {SymmetryBoth, Radio, SymmetryMenu, "symmetryBothAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "上下左右(&B)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "上下と左右の中心で鏡写しにして描く。"), "", 0,
     RadioGroup::Symmetry, [](Commands& c) { c.context.view.SetSymmetry(Symmetry::Both); }, nullptr,
     [](const ActionState& s) { return s.symmetry == Symmetry::Both; }},

    {ChooseBlock, Item, ToolMenu, "chooseBlockAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ブロックをキーで選ぶ(&B)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "ブロック選択パネルで、矢印キーで動かしSpaceかEnterで選ぶ。Escで戻る。"),
     "B", kSeparatorBefore | kControlKey, RadioGroup::None,
     [](Commands& c) { c.context.palette.TakeKeys(); }},
    {PreviousColor, Item, ToolMenu, "previousColorAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "前の色"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ブロックをパネルの一つ前の色にする。"), "[",
     kControlKey, RadioGroup::None,
     [](Commands& c) { c.context.palette.StepBrush(BrushStep::PreviousColor); }},
    {NextColor, Item, ToolMenu, "nextColorAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "次の色"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ブロックをパネルの一つ後の色にする。"), "]",
     kControlKey, RadioGroup::None,
     [](Commands& c) { c.context.palette.StepBrush(BrushStep::NextColor); }},
    {DarkerShade, Item, ToolMenu, "darkerShadeAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "一段暗く"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ブロックを一段暗い明るさにする。"), "Shift+[",
     kControlKey, RadioGroup::None,
     [](Commands& c) { c.context.palette.StepBrush(BrushStep::PreviousShade); }},
    {BrighterShade, Item, ToolMenu, "brighterShadeAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "一段明るく"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ブロックを一段明るい明るさにする。"), "Shift+]",
     kControlKey, RadioGroup::None,
     [](Commands& c) { c.context.palette.StepBrush(BrushStep::NextShade); }},

    {EditMenu, Menu, EditMenu, "editMenu", QT_TRANSLATE_NOOP("picoran::MainWindow", "編集(&E)")},
    {Undo, Item, EditMenu, "undoAction", "",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "直前の編集を取り消す。"), "Ctrl+Z", 0,
     RadioGroup::None, [](Commands& c) { c.edit.UndoStep(); },
     [](const ActionState& s) { return s.canUndo; }, nullptr,
     [](const ActionState& s) {
         // The caption field of this row is empty because the text depends on the next step to
         // undo. The command is still wrapped in QT_TRANSLATE_NOOP here, as the translation tools
         // collect only marked texts; the macro itself gives back the same string and translates
         // nothing. The access letter stays in the command part, so it is the same whether or not
         // a step is named. With nothing to undo, undoName is "" and the caption is just the
         // command.
         return StepCaption(QT_TRANSLATE_NOOP("picoran::MainWindow", "元に戻す(&U)"), s.undoName);
     }},
    {Redo, Item, EditMenu, "redoAction", "",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "取り消した編集をやり直す。"), "Ctrl+Y; Ctrl+Shift+Z",
     0, RadioGroup::None, [](Commands& c) { c.edit.RedoStep(); },
     [](const ActionState& s) { return s.canRedo; }, nullptr,
     [](const ActionState& s) {
         // Works as for undo, but with the name of the step that would be done again. It has to be
         // redoName: the two names belong to different steps, and canRedo, which enables this row,
         // says nothing about undoName. Like the undo row it passes nullptr for the check
         // function, which only keeps the place so that this function lands in the caption field.
         return StepCaption(QT_TRANSLATE_NOOP("picoran::MainWindow", "やり直し(&R)"), s.redoName);
     }},
    {Cut, Item, EditMenu, "cutAction", QT_TRANSLATE_NOOP("picoran::MainWindow", "切り取り(&T)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "選択した範囲のブロックをクリップボードに移す。"),
     "Ctrl+X", kSeparatorBefore, RadioGroup::None,
     [](Commands& c) { c.stageList.Active() ? c.stageList.CutStages() : c.edit.CutSelection(); },
     [](const ActionState& s) { return s.hasSelection || s.overviewActive; }},
    {Copy, Item, EditMenu, "copyAction", QT_TRANSLATE_NOOP("picoran::MainWindow", "コピー(&C)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "選択した範囲のブロックをクリップボードに写す。"),
     "Ctrl+Ins", 0, RadioGroup::None,
     [](Commands& c) { c.stageList.Active() ? c.stageList.CopyStages() : c.edit.CopySelection(); },
     [](const ActionState& s) { return s.hasSelection || s.overviewActive; }},
    {Paste, Item, EditMenu, "pasteAction", QT_TRANSLATE_NOOP("picoran::MainWindow", "貼り付け(&P)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "クリップボードのブロックを、クリックした所に置く。"),
     "Shift+Ins", 0, RadioGroup::None,
     [](Commands& c) { c.stageList.Active() ? c.stageList.PasteStages() : c.edit.PasteCells(); }},
    {Delete, Item, EditMenu, "deleteAction", QT_TRANSLATE_NOOP("picoran::MainWindow", "削除(&D)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "選択した範囲のブロックを消す。"), "Del", 0,
     RadioGroup::None,
     [](Commands& c) {
         // One menu item serves two targets, and the choice is made when it is run: the stages
         // selected in the overview if that is active, otherwise the cells selected in the stage
         // view. Cut and copy choose in the same way. The enabling test below goes by
         // overviewActive in the ActionState instead, so the state has to be refreshed when the
         // overview becomes active or stops being so; otherwise the item may be grey while there
         // is something to delete. Paste makes the same choice but has no enabling test.
         c.stageList.Active() ? c.stageList.DeleteStages() : c.edit.DeleteSelection();
     },
     [](const ActionState& s) { return s.hasSelection || s.overviewActive; }},
    {StageOperations, Placeholder, EditMenu, "", "", "", "", kSeparatorBefore},

    {ViewMenu, Menu, ViewMenu, "viewMenu", QT_TRANSLATE_NOOP("picoran::MainWindow", "表示(&V)")},
    // Checked while the overview is open; choosing it again closes it.
    {StageOverview, Check, ViewMenu, "stageOverviewAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ステージ一覧(&O)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "全ステージを一覧する。クリックで表示、ドラッグで移動。"),
     "Ctrl+L", 0, RadioGroup::None, [](Commands& c) { c.stages.ToggleStageOverview(); }, nullptr,
     [](const ActionState& s) { return s.overviewShown; }},
    {ZoomMenu, Submenu, ViewMenu, "zoomMenu", QT_TRANSLATE_NOOP("picoran::MainWindow", "ズーム"),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "ステージ表示の大きさ（Ctrl+マウスホイールでも変わる）"),
     "", kSeparatorBefore},
    {ZoomIn, Item, ZoomMenu, "zoomInAction", QT_TRANSLATE_NOOP("picoran::MainWindow", "拡大"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ステージ表示を拡大する。"), "Ctrl++; Ctrl+=", 0,
     RadioGroup::None, [](Commands& c) { c.context.stageArea.ZoomIn(); }},
    {ZoomOut, Item, ZoomMenu, "zoomOutAction", QT_TRANSLATE_NOOP("picoran::MainWindow", "縮小"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ステージ表示を縮小する。"), "Ctrl+-", 0,
     RadioGroup::None, [](Commands& c) { c.context.stageArea.ZoomOut(); }},
    {ZoomToFit, Item, ZoomMenu, "zoomToFitAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ウィンドウに合わせる"),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "ステージ表示を、ウィンドウに収まる最も大きな倍率にする。"),
     "Ctrl+0", 0, RadioGroup::None,
     [](Commands& c) { c.context.stageArea.SetChosenCellPixels(std::nullopt); }},
    {Grid, Check, ViewMenu, "gridAction", QT_TRANSLATE_NOOP("picoran::MainWindow", "グリッド"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ステージ表示のマスの境目に線を引く。"), "Ctrl+G", 0,
     RadioGroup::None, [](Commands& c) { c.view.ToggleGrid(); }, nullptr,
     [](const ActionState& s) { return s.gridShown; }},
    {ColorSigns, Check, ViewMenu, "colorSignsAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "色の記号(&C)"),
     QT_TRANSLATE_NOOP(
         "picoran::MainWindow",
         "ブロックに色ごとの記号を描き、色を形でも見分けられるようにする（1マス16px以上）。"),
     "", 0, RadioGroup::None,
     [](Commands& c) { c.context.view.SetColorSignsShown(!c.context.view.ColorSignsShown()); },
     nullptr, [](const ActionState& s) { return s.colorSignsShown; }},
    // The reference picture to trace: U shows and hides it.
    {ReferenceMenu, Submenu, ViewMenu, "referenceMenu",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "下絵(&R)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "ステージのブロックの下に画像を敷いて、なぞって描く。"),
     "", kSeparatorBefore},
    {ChooseReference, Item, ReferenceMenu, "chooseReferenceAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "下絵を選ぶ(&C)..."),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "下絵にする画像ファイルを選ぶ。"), "", 0,
     RadioGroup::None, [](Commands& c) { c.reference.ChoosePicture(); }},
    {ShowReference, Check, ReferenceMenu, "showReferenceAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "下絵を表示(&S)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "下絵を表示する、または隠す。"), "U", kControlKey,
     RadioGroup::None, [](Commands& c) { c.reference.ToggleShown(); },
     [](const ActionState& s) { return s.hasReference; },
     [](const ActionState& s) { return s.referenceShown; }},
    {ReferenceOpacityMenu, Submenu, ReferenceMenu, "referenceOpacityMenu",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "下絵の濃さ(&D)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "空のマスに下絵を表示する濃さ（ブロックの下は薄く）"),
     "", 0, RadioGroup::None, nullptr, [](const ActionState& s) { return s.hasReference; }},
    {ReferenceOpacityLight, Radio, ReferenceOpacityMenu, "referenceOpacityLightAction", "&25%", "",
     "", 0, RadioGroup::ReferenceOpacity, [](Commands& c) { c.reference.SetOpacity(25); }, nullptr,
     [](const ActionState& s) { return s.referenceOpacity == 25; }},
    {ReferenceOpacityMedium, Radio, ReferenceOpacityMenu, "referenceOpacityMediumAction", "&50%",
     "", "", 0, RadioGroup::ReferenceOpacity, [](Commands& c) { c.reference.SetOpacity(50); },
     nullptr, [](const ActionState& s) { return s.referenceOpacity == 50; }},
    {ReferenceOpacityStrong, Radio, ReferenceOpacityMenu, "referenceOpacityStrongAction", "&75%",
     "", "", 0, RadioGroup::ReferenceOpacity, [](Commands& c) { c.reference.SetOpacity(75); },
     nullptr, [](const ActionState& s) { return s.referenceOpacity == 75; }},
    {AdjustReference, Check, ReferenceMenu, "adjustReferenceAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "下絵を動かす(&M)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "ドラッグか矢印キーで下絵を動かし、ホイールか＋－キーで大きさを変える。"
                       "EscかEnterで終わる。"),
     "", kSeparatorBefore, RadioGroup::None, [](Commands& c) { c.reference.ToggleAdjusting(); },
     [](const ActionState& s) { return s.hasReference; },
     [](const ActionState& s) { return s.referenceAdjusting; }},
    {FitReference, Item, ReferenceMenu, "fitReferenceAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ステージに収める(&F)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "下絵の縦横の比を保って、全体がステージに収まる大きさにする。"),
     "", 0, RadioGroup::None, [](Commands& c) { c.reference.Fit(); },
     [](const ActionState& s) { return s.hasReference; }},
    {FillReference, Item, ReferenceMenu, "fillReferenceAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ステージを覆う(&L)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "下絵の縦横の比を保って、ステージ全体を覆う大きさにする。"),
     "", 0, RadioGroup::None, [](Commands& c) { c.reference.Fill(); },
     [](const ActionState& s) { return s.hasReference; }},
    {ConvertReference, Item, ReferenceMenu, "convertReferenceAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "選択範囲の下絵を変換(&V)..."),
     QT_TRANSLATE_NOOP("picoran::MainWindow",
                       "選択範囲（なければステージ全体）の下にある下絵を、1マス1ピクセルにして"
                       "ビットマップ変換する。"),
     "", kSeparatorBefore, RadioGroup::None,
     [](Commands& c) { c.reference.ConvertUnderSelection(); },
     [](const ActionState& s) { return s.hasReference; }},
    {ClearReference, Item, ReferenceMenu, "clearReferenceAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "下絵を外す(&X)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "下絵を使うのをやめる。"), "", kSeparatorBefore,
     RadioGroup::None, [](Commands& c) { c.reference.Clear(); },
     [](const ActionState& s) { return s.hasReference; }},
    {LanguageMenu, Submenu, ViewMenu, "languageMenu",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "言語(&L)"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "エディタの表示に使う言語を選ぶ。"), "",
     kSeparatorBefore},
    // Each language is named in itself whichever is shown, so that a user
    // finds their own: those captions have no translation.
    {Japanese, Radio, LanguageMenu, "japaneseAction", "日本語",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "日本語で表示する。"), "", 0, RadioGroup::Language,
     [](Commands& c) { c.view.ChooseLanguage(LanguageChoice::Japanese); }, nullptr,
     [](const ActionState& s) { return s.language == LanguageChoice::Japanese; }},
    {English, Radio, LanguageMenu, "englishAction", "English",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "英語で表示する。"), "", 0, RadioGroup::Language,
     [](Commands& c) { c.view.ChooseLanguage(LanguageChoice::English); }, nullptr,
     [](const ActionState& s) { return s.language == LanguageChoice::English; }},
    {SystemLanguage, Radio, LanguageMenu, "systemLanguageAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "システムに従う(&S)"),
     QT_TRANSLATE_NOOP(
         "picoran::MainWindow",
         "ユーザーの設定 (LANGUAGE, LANG など) の言語で表示する。日本語でなければ英語。"),
     "", 0, RadioGroup::Language,
     [](Commands& c) { c.view.ChooseLanguage(LanguageChoice::System); }, nullptr,
     [](const ActionState& s) { return s.language == LanguageChoice::System; }},

    {KeyBindings, Item, ViewMenu, "keyBindingsAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "キーの割り当て(&K)..."),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "コマンドのショートカットキーを変える。"), "",
     kSeparatorBefore, RadioGroup::None, [](Commands& c) { c.view.EditKeyBindings(); }},

    {HelpMenu, Menu, HelpMenu, "helpMenu", QT_TRANSLATE_NOOP("picoran::MainWindow", "ヘルプ(&H)")},
    {Help, Item, HelpMenu, "helpAction", QT_TRANSLATE_NOOP("picoran::MainWindow", "ヘルプ(&H)"), "",
     "F1", 0, RadioGroup::None, [](Commands& c) { c.help.OpenHelp(); }},
    {About, Item, HelpMenu, "aboutAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "バージョン情報(&A)..."), "", "", 0, RadioGroup::None,
     [](Commands& c) { c.help.ShowAbout(); }},
    {WriteStagePictures, Item, HelpMenu, "writeStagePicturesAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "イメージ出力"),
     QT_TRANSLATE_NOOP("picoran::MainWindow", "ステージのイメージをBMPで一括出力"), "", kHidden,
     RadioGroup::None, [](Commands& c) { c.help.WriteStagePictures(); }},
    {DebugView, Item, HelpMenu, "debugViewAction",
     QT_TRANSLATE_NOOP("picoran::MainWindow", "デバッグ"), "", "", 0, RadioGroup::None,
     [](Commands& c) { c.context.view.ToggleDebugView(); }},
}};

// Each row at its id's place; each item in a menu made before it; radio items
// in a group and checkable items with their state.
constexpr bool WellFormed(const std::array<ActionEntry, kActionCount>& rows) {
    // Runs in the compiler through the static_assert below, so it costs nothing at start. It may
    // use only what a constant expression allows, which also holds for the rows: their functions
    // are lambdas without captures, and their texts are literals. The first broken rule ends the
    // check with false, and the message doesn't say which row it was.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const ActionEntry& entry = rows[row];
        // This is what lets a row be found by using its id as an index, without a search. It also
        // catches duplicates and gaps: if one row is given twice or left out, the rows after it no
        // longer match their places. Should the table have fewer rows than kActionCount, the rest
        // of the array is filled with zeroed ids, and these fail here too, since id 0 belongs in
        // the first row.
        if (static_cast<std::size_t>(entry.id) != row) return false;
        // Menus are named by action ids as well, so after the test above this number is also the
        // place of the menu's own row.
        const auto menu = static_cast<std::size_t>(entry.menu);
        // A top-level menu has no menu around it, and its row names itself to say so. The rules
        // further down are for rows inside a menu and would reject it, because they ask for a menu
        // in an earlier row.
        if (entry.kind == Menu) {
            // A top-level row that names some other menu is most likely meant as a Submenu, so it
            // is refused rather than read as one.
            if (menu != row) return false;
            // Leaves out the remaining tests: a top-level menu needs no command, group or check
            // function, and the rows of that kind give none.
            continue;
        }
        // Requires the menu to come first, so that menus and items can be made in a single pass
        // from top to bottom. In the first rows, ファイル is 0, 作業ファイル is 1 and 新規作成 is 2, which names
        // 1 and passes. The order of the two tests matters: once menu is known to be less than
        // row, rows[menu] is inside the array. The second test refuses a row whose menu is a plain
        // item. As a menu must stand earlier, submenus can't contain each other in a circle.
        if (menu >= row || (rows[menu].kind != Menu && rows[menu].kind != Submenu)) return false;
        // Compares two yes-or-no answers, so it fails both ways: a radio item without a group,
        // which would have nothing to exclude, and a group on a row of another kind, where it
        // would have no meaning. A Check row therefore has to use RadioGroup::None.
        if ((entry.kind == Radio) != (entry.group != RadioGroup::None)) return false;
        // An item that can be checked has to say when it is, as its mark is read from the
        // ActionState and not kept in the table. Without the function the mark could not follow a
        // change made elsewhere, such as a mode set by other code.
        if ((entry.kind == Radio || entry.kind == Check) && !entry.checked) return false;
        // Rows that a user can choose need a command. Submenu and Placeholder rows are exempt:
        // 最近使ったファイル, for one, passes nullptr here only to reach the enabling field behind it. The
        // enabling and caption functions are not tested for any kind, since a row may do without
        // them; whoever reads the table has to expect nullptr there.
        if ((entry.kind == Item || entry.kind == Radio || entry.kind == Check) && !entry.run)
            return false;
    }
    // Reached only when no row broke a rule; the texts, keys and flags are not looked at, so two
    // rows with the same shortcut would still pass.
    return true;
}
// A wrong table stops the build here instead of showing up as a misplaced or dead menu item at run
// time. If it fails after a new action was added, compare the place of the new row with the place
// of its id in the enum, then look at its menu, group, command and check function.
static_assert(WellFormed(kActions), "the action table is out of order or incomplete");
// Ties the count to the last action, whose number plus one has to be the number of rows. It goes
// by DebugView by name, so an action added behind that one in the enum needs this line changed as
// well as kActionCount; one added before it needs only the count and its row.
static_assert(static_cast<int>(DebugView) + 1 == kActionCount, "a row for every action");

}  // namespace

// Hands out a view and not a copy. The table is constant and lives as long as the program, so the
// span and references to its rows may be kept. Rows come in the order of their ids, which means
// that a caller can index by id or walk through from the front and meet a menu before its items.
std::span<const ActionEntry> Actions() { return kActions; }

}  // namespace picoran
