// The main window: the stage view and its mouse editing, the stage and name
// controls, the block counters, the status bar and the menu. The document and
// its state belong to the working document; the window sends it what the user
// does and draws what it reports. The methods are spread over main_window_*.cpp
// by concern.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QRgb>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "editor/working_document.h"
#include "model/placement.h"
#include "render/rgb_image.h"
#include "ui/drawing_tool.h"
#include "ui/editor_settings.h"
#include "ui/guard.h"
#include "ui/platform.h"
#include "ui/work_file_lock.h"

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QTabWidget;
class QPushButton;
class QShortcut;

namespace picoran {

class AboutBox;
class ArrowSpinBox;
class BitmapImportDialog;
class BlockPalette;
struct LeftCopy;
class PanelStatusBar;
class PictureView;
class RecoveryWriter;
class ShellLauncher;
class StageOverview;

inline constexpr int kClientWidth = 632;  // below the menu bar
inline constexpr int kClientHeight = 453;
inline constexpr int kScreenCellPixels = 16;  // a cell in the stage view on screen

inline const QString kEditorTitle = QStringLiteral("ぴこらんステージエディタ");
// The stage view's hint while its left button places blocks.
inline const QString kPlacingHint =
    QStringLiteral("左クリック：ブロック置く　右クリック：ブロック拾う");

// The panels of the status bar, left to right; the last one warns while the
// recovery copy cannot be written.
enum StatusPanel {
    kHintPanel = 0,
    kPositionPanel,
    kCellPanel,
    kModifiedPanel,
    kModePanel,
    kRecoveryPanel
};
inline const QString kRecoveryFailingText = QStringLiteral("復元用のコピーを保存できません");

class MainWindow : public QMainWindow, private DocumentObserver {
    Q_OBJECT

  public:
    explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    WorkingDocument& Document() { return document_; }
    const WorkingDocument& Document() const { return document_; }
    BlockPalette& Palette() { return *palette_; }
    BitmapImportDialog& BitmapDialog() { return *bitmapDialog_; }
    AboutBox& About() { return *aboutBox_; }
    // Opens the help document; made on first use.
    ShellLauncher& Launcher();
    // The program's folder, in and under which the help command looks for the
    // manual; tests put a made-up installation in its place.
    QString& ProgramFolder() { return programFolder_; }
    // The window of all stages; made on first use.
    StageOverview& Overview();

    // The clean picture of the stage shown (192 x 192), without outlines.
    QImage StagePicture() const;
    Brush CurrentBrush() const { return brush_; }
    DrawingTool CurrentTool() const { return tool_; }

    // Offers back, in one dialog, the work that editors which ended abnormally
    // left in recovery copies (main_window_recovery.cpp). Run once at start.
    void OfferRecovery();
    // Opens a file given at start (as the system's bytes) or dropped on the
    // window: a work file, a theme file (its stage data, unnamed), a stage file
    // (stage 1 of a new document) or a picture, by its extension; the unsaved
    // changes are asked about first.
    void OpenFileNamed(const std::filesystem::path& path);
    RecoveryWriter& Recovery() { return *recovery_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Files dropped on the window open; on the stage view a stage file goes
    // into the stage shown. A picture, as a file or as data, goes into the
    // bitmap conversion.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Lets undo and redo keys through the text fields to the editor's own
    // history, and the letters of an open menu to its items.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Looks at the work file when the window is activated (main_window_disk.cpp).
    bool event(QEvent* event) override;

  private:
    enum class EditMode { Place, ZeroPoint, OnePoint };

    // ---- What the working document reports (main_window_stage_view.cpp,
    // ---- main_window_document.cpp).
    void CellWritten(int column, int row) override;
    void StageEdited() override;
    void StageShown() override;
    void DocumentReplaced() override;
    void ModifiedChanged() override;
    void NamesChanged() override;
    void StageCountChanged() override;
    void FileChanged() override;
    void HistoryChanged() override;

    // ---- Controls and menu (main_window_layout.cpp, main_window_menu.cpp).
    void CreateControls();
    void CreateFileDialogs();
    void CreateMenu();
    void CreateToolMenu(QMenu* toolMenu);
    // The tools' single keys act while the focus is in one of these controls or windows.
    void GiveToolKeys(const std::vector<QWidget*>& owners);
    void ConnectControls();
    // Connects a menu item to a command, run under the guard.
    template <class Result>
    void ConnectItem(QAction* item, Result (MainWindow::*command)());
    // Makes the item a radio item of the group; choosing it gives the value to the command.
    template <class Value>
    void ConnectRadioItem(QActionGroup* group, QAction* item, void (MainWindow::*command)(Value),
                          Value value);
    template <class Work>
    void Guard(Work&& work) {
        RunGuarded(platform_, std::forward<Work>(work));
    }

    // ---- Start and end (main_window.cpp).
    void SetTitle(const QString& name);
    void ShowFileInTitle();
    void ExitEditor();
    // Whether the unsaved changes may go: not modified, saved, or given up by
    // the user. False when the user cancels or the save does not happen.
    bool ChangesMayGo(bool saveUnderNewName);

    // ---- The stage picture and the stage view (main_window_stage_view.cpp).
    // Paints a cell of the stage shown into the clean picture only.
    void PaintCell(int column, int row);
    // Paints a cell and copies it to the view.
    void DrawCell(int column, int row);
    void RedrawStage();
    // Shows the cursor's cell in the position and cell panels.
    void ShowCursorCell();
    // Shows the cell panel's cell as the stage shown has it now.
    void ShowPanelCell();
    void StageViewMouseMove(int x, int y);
    void StageViewMousePress(Qt::MouseButton button, int x, int y);
    void StageViewMouseRelease();

    // ---- The drawing tools (main_window_tools.cpp). A left press on the stage
    // ---- view starts the tool at the cursor's cell, each cell entered while the
    // ---- button is held drags it there, and the release ends it.
    void SetTool(DrawingTool tool);
    void ToolPress();
    void ToolDrag();
    void ToolRelease();
    void SetSymmetry(Symmetry symmetry);
    // The cursor's cell, and the same held inside the grid.
    CellPoint CursorCell() const { return {cursorColumn_, cursorRow_}; }
    CellPoint CursorCellInGrid() const;
    // The rectangle or the line dragged so far, outlined where it and its
    // mirror images would go.
    void ShowDragPreview();
    // The axes of the symmetry, drawn faintly over the stage view.
    void PaintSymmetryAxes(QPainter& painter) const;
    void ApplyEditMode();
    void PlaceBrushAtCursor();
    void PickAtCursor();
    QString CellStatusText(int column, int row) const;
    QRect OutlineRect(int column, int row) const;
    void DrawOutline(int column, int row, QRgb penColor);
    // An outline over the view's picture, in its pixels; hatched inside or not.
    void DrawOutlineRect(const QRect& outline, QRgb penColor, bool hatched);
    // Removes every outline drawn since the last removal, whatever the brush is now.
    void RemoveOutlines();

    // ---- The select tool and the clipboard's cells (main_window_selection.cpp).
    // A left press on the stage view chooses a rectangle, lifts the selection
    // or puts pasted cells down; each cell entered while the button is held
    // drags the rectangle or the lifted cells; the release moves them.
    void SelectPress();
    void SelectDrag();
    void SelectRelease();
    // Pasted or lifted cells follow the mouse.
    void FloatToCursor();
    void PutDownPaste();
    // Esc: gives up what floats, or else forgets the selection.
    void EscapeSelection();
    // The stage shown changed or another was shown: cells lifted by a drag are
    // let go where they were, as the stage under them is no longer the one they
    // were taken from; the selection is drawn again.
    void SelectionUnderChange();
    // Forgets the selection and what floats, as another tool or document comes.
    void LeaveSelection();
    // Enables the items and Esc that need a selection, and gives the stage view
    // the hint of what its left button does now.
    void UpdateSelectionItems();
    StageRegion SelectedRegion() const;
    void CutSelection();
    void CopySelection();
    void PasteCells();
    void DeleteSelection();
    // Draws the selection's dashed outline, or the floating cells, over the view.
    void ShowSelection();
    void DrawRegion(const StageRegion& region, QPoint place, bool withCells);

    // ---- Stage controls and whole-stage commands (main_window_stages.cpp).
    void ShowExchangeTarget();
    void ExchangeStages();
    void ClearStage();
    void UndoStep();
    void RedoStep();
    // Shows the overview, or closes it when it is open.
    void ToggleStageOverview();
    // Where the overview first appears: where it was last, else beside this window.
    void PlaceStageOverview();
    void MoveStage(int from, int to);

    // ---- Work files, stage files and the theme export (main_window_files.cpp).
    void NewDocument();
    void OpenWorkFile();
    void OpenThemeFile();
    enum class FileKind { Work, Theme, Stage, Picture };
    static FileKind KindOf(const QString& fileName);
    // Reads a whole document of the kind; the changes were asked about.
    void ReadDocument(const std::filesystem::path& path, FileKind kind);
    // Puts a stage file's cells into the stage shown.
    void ReadStageFile(const QString& fileName);
    // Whether the document was written.
    bool SaveWorkFile();
    bool SaveWorkFileAs();
    void OpenStageFile();
    void SaveStageFile();
    void ExportThemeFile();

    // ---- The work file as others may change it (main_window_disk.cpp).
    // Before a save over the work file: Yes to write, No to save under another
    // name, Cancel to stop; asked only when the file changed since.
    Answer AskBeforeWritingOver();
    // Offers to open the work file again when it changed and the document did
    // not, or tells that it changed; once for each change.
    void LookAtWorkFile();
    // Holds the lock of the document's file.
    void LockWorkFile();
    void TellIfOpenElsewhere();

    // ---- What the editor remembers between runs (main_window_recent.cpp).
    void AddRecentFile(const std::filesystem::path& path);
    void ShowRecentFiles();
    void OpenRecentFile(const QString& fileName);
    std::vector<std::pair<QString, FileDialogSpec*>> NamedFileDialogs();
    QTabWidget* PaletteTabs() const;
    void RecallSettings();
    void PlacePaletteAsBefore();
    void RememberSettings();

    // ---- Counters, status bar and modes (main_window_status.cpp).
    void UpdateBlockCounts();
    void ShowHint(const QString& hint);
    void SetEditMode(EditMode mode);
    EditMode CurrentEditMode() const;
    void ChooseBrush(const Brush& brush);
    void ToggleDebugView();
    void TogglePalette();

    // ---- Recovery (main_window_recovery.cpp).
    void RestoreLeftCopy(const LeftCopy& copy);

    // ---- Bitmap conversion, help, About and image output
    // ---- (main_window_bitmap.cpp, main_window_help.cpp).
    void ImportBitmapFile();
    void ImportClipboardBitmap();
    void ImportPicture(const DecodedPicture& picture);
    void ImportPictureFile(const std::filesystem::path& path);
    void OpenHelp();
    void ShowAbout();
    void WriteStagePictures();

    Platform& platform_;
    WorkingDocument document_;
    // Declared after the document, which it watches until it goes.
    std::unique_ptr<RecoveryWriter> recovery_;

    // ---- The other windows, children of this one.
    BlockPalette* palette_ = nullptr;
    BitmapImportDialog* bitmapDialog_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    ShellLauncher* launcher_ = nullptr;
    QString programFolder_;
    StageOverview* stageOverview_ = nullptr;

    // ---- Controls.
    PictureView* stageView_ = nullptr;
    PanelStatusBar* statusBar_ = nullptr;
    ArrowSpinBox* stageSpin_ = nullptr;
    ArrowSpinBox* stageCountSpin_ = nullptr;
    QLineEdit* themeNameEdit_ = nullptr;
    QLineEdit* authorNameEdit_ = nullptr;
    std::array<QLabel*, kColorCount> counters_{};
    PictureView* exchangePreview_ = nullptr;
    ArrowSpinBox* exchangeTargetSpin_ = nullptr;
    QPushButton* exchangeButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* paletteButton_ = nullptr;
    QLabel* versionLabel_ = nullptr;

    // ---- Menu items that commands read or other code reaches.
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* placeModeAction_ = nullptr;
    QAction* zeroPointModeAction_ = nullptr;
    QAction* onePointModeAction_ = nullptr;
    std::array<QAction*, kDrawingToolCount> toolActions_{};
    std::array<QAction*, kSymmetryCount> symmetryActions_{};
    QAction* cutAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* stageOverviewAction_ = nullptr;
    QShortcut* escapeShortcut_ = nullptr;

    // ---- File dialogs, as plain data for the platform layer.
    FileDialogSpec openWorkFileDialog_;
    FileDialogSpec saveWorkFileDialog_;
    FileDialogSpec openStageFileDialog_;
    FileDialogSpec saveStageFileDialog_;
    FileDialogSpec exportThemeDialog_;
    FileDialogSpec openThemeFileDialog_;
    EditorSettings settings_;
    QMenu* recentMenu_ = nullptr;
    FileDialogSpec openBitmapDialog_;

    // ---- The work file on disk.
    WorkFileLock workFileLock_;
    std::optional<FileStamp> toldChange_;  // the file's last change told
    bool lookingAtWorkFile_ = false;

    // ---- View state.
    render::RgbImage stagePicture_;  // 192 x 192, the clean picture of the stage shown
    Brush brush_;
    DrawingTool tool_ = DrawingTool::Pen;
    Symmetry symmetry_ = Symmetry::Off;
    CellPoint dragStart_;  // where the rectangle or the line tool was pressed
    int cursorColumn_ = 0;
    int cursorRow_ = 0;
    std::optional<CellPoint> panelCell_;  // the cell that the cell panel names
    QRect outlined_;                      // the part of the view that outlines cover
    bool dragging_ = false;
    bool debugView_ = false;
    bool shown_ = false;

    // ---- The select tool. The chosen rectangle of cells; long blocks that its
    // edge cuts belong to it whole.
    std::optional<QRect> selection_;
    std::optional<QPoint> selectionAnchor_;  // the pressed corner while a rectangle is dragged
    // Cells that follow the mouse until they are put down: pasted ones until a
    // click, or the selection lifted by a drag until the release.
    struct FloatingRegion {
        StageRegion region;
        QPoint place;  // where the box's top-left cell would land
        QPoint grab;   // the box's cell under the mouse
        bool lifted = false;
    };
    std::optional<FloatingRegion> floating_;
};

}  // namespace picoran
