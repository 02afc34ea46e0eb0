// The main window: the menus, the stage and name controls, the block counters,
// the status bar, the files and settings, and the other windows. The document
// and its state belong to the working document; the stage view edits it with
// the mouse. The window sends the document what the user does and shows what
// it reports. The methods are spread over main_window_*.cpp by concern.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "editor/working_document.h"
#include "model/placement.h"
#include "ui/platform/guard.h"
#include "ui/platform/platform.h"
#include "ui/recovery/work_file_lock.h"
#include "ui/settings/editor_settings.h"
#include "ui/text/translated_texts.h"

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QPushButton;

namespace picoran {

class AboutBox;
class ArrowSpinBox;
class BitmapImportDialog;
class BlockCounters;
class BlockPalette;
class MenuKeyFilter;
struct LeftCopy;
class PanelStatusBar;
class PictureView;
class RecoveryWriter;
class ShellLauncher;
class StageOverview;
class StageScrollArea;
class StageView;
enum class DrawingTool;
enum class EditMode;

// Below the menu bar, at the start and at the least.
inline constexpr int kClientWidth = 632;
inline constexpr int kClientHeight = 453;

// The application's name, which also names its data folders: the same in
// every language. The window's title is its translation.
inline const QString kEditorTitle = QStringLiteral("ぴこらんステージエディタ");
// The context of the main window's texts (those of its tr()).
inline constexpr const char* kMainWindowTexts = "picoran::MainWindow";

// The panels of the status bar, left to right; the last one warns while the
// recovery copy cannot be written.
enum class StatusPanel { Hint, Position, Cell, Modified, Mode, Zoom, Recovery };
// The recovery panel's text, in the language shown.
QString RecoveryFailingText();

class MainWindow : public QMainWindow, private DocumentObserver {
    Q_OBJECT

  public:
    // The help command looks for the manual in and under the program's folder.
    explicit MainWindow(Platform& platform,
                        QString programFolder = QCoreApplication::applicationDirPath(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    WorkingDocument& Document() { return document_; }
    const WorkingDocument& Document() const { return document_; }
    BlockPalette& Palette() { return *palette_; }
    BitmapImportDialog& BitmapDialog() { return *bitmapDialog_; }
    AboutBox& About() { return *aboutBox_; }
    // Opens the help document; made on first use.
    ShellLauncher& Launcher();
    // The window of all stages; made on first use.
    StageOverview& Overview();

    // Offers back, in one dialog, the work that editors which ended abnormally
    // left in recovery copies. Run once at start.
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
    // The stage view takes the room the window gives it.
    void resizeEvent(QResizeEvent* event) override;
    // Files dropped on the window open; on the stage view a stage file goes
    // into the stage shown. A picture, as a file or as data, goes into the
    // bitmap conversion.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Looks at the work file when the window is activated (main_window_disk.cpp).
    bool event(QEvent* event) override;
    // Sets every text again in the language now shown (main_window_language.cpp).
    void changeEvent(QEvent* event) override;

  private:
    // ---- What the working document reports.
    void StageEdited() override;
    void StageShown() override;
    void DocumentReplaced() override;
    void ModifiedChanged() override;
    void NamesChanged() override;
    void StageCountChanged() override;
    void FileChanged() override;
    void HistoryChanged() override;

    // ---- Controls and menu.
    void CreateControls();
    void CreateFileDialogs();
    void CreateMenu();
    void CreateToolMenu(QMenu* toolMenu);
    // 表示 → 言語: the language chosen, remembered and shown at once.
    void CreateLanguageMenu(QMenu* viewMenu);
    void ChooseLanguage(LanguageChoice choice);
    // The texts that are not kept in texts_, written again in the language shown.
    void RetranslateStateTexts();
    // The 表示 menu's zoom and grid items.
    void CreateZoomItems(QMenu* viewMenu);
    // The tools' single keys act while the focus is in one of these controls or windows.
    void GiveToolKeys(const std::vector<QWidget*>& owners);
    void ConnectControls();
    void ConnectStageView();
    // The stage view in the room right of the controls and above its buttons
    // and the status bar; the buttons under what it shows.
    void LayOutStageArea();
    void PlaceStageButtons(const QRect& shown);
    // Connects a menu item to a command, run under the guard.
    template <class Result>
    void ConnectItem(QAction* item, Result (MainWindow::*command)());
    // Makes the item a radio item of the group; choosing it runs the command
    // under the guard.
    template <class Command>
    void ConnectRadioItem(QActionGroup* group, QAction* item, Command command);
    template <class Work>
    void Guard(Work&& work) {
        RunGuarded(platform_, std::forward<Work>(work));
    }

    // ---- Start and end.
    void SetTitle(const QString& name);
    void UpdateTitle();
    void ExitEditor();
    // Whether the unsaved changes may go: not modified, saved, or given up by
    // the user. False when the user cancels or the save does not happen.
    bool ChangesMayGo(bool saveUnderNewName);

    // ---- The stage view: what it reports goes to the status bar and the
    // ---- menus; it takes the brush and the debug view.
    // The cursor's cell in the position and cell panels.
    void WriteCursorPanels(int column, int row);
    // The cell panel's cell as the stage shown has it now.
    void WriteCellPanel();
    QString CellStatusText(int column, int row) const;
    // Checks the mode's item and names it in the mode panel.
    void MarkEditMode(EditMode mode);
    void ChooseBrush(const Brush& brush);
    void ToggleDebugView();
    // The zoom in the status bar.
    void WriteZoomPanel(int cellPixels);
    void ZoomIn();
    void ZoomOut();
    void ZoomToFit();
    void ToggleGrid();

    // ---- The 編集 menu's own commands: the history and the selected cells.
    void UndoStep();
    void RedoStep();
    void CutSelection();
    void CopySelection();
    void PasteCells();
    void DeleteSelection();

    // ---- Stage controls.
    // Draws the stage to exchange with into its preview.
    void RenderExchangePreview();
    void ExchangeStages();
    void ClearStage();
    // Shows the overview, or closes it when it is open.
    void ToggleStageOverview();
    // Where the overview first appears: where it was last, else beside this window.
    void PlaceStageOverview();
    void MoveStage(int from, int to);

    // ---- Work files, stage files and the theme export.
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

    // ---- The work file as others may change it.
    // Before a save over the work file: Yes to write, No to save under another
    // name, Cancel to stop; asked only when the file changed since.
    Answer AskBeforeWritingOver();
    // Offers to open the work file again when it changed and the document did
    // not, or tells that it changed; once for each change.
    void LookAtWorkFile();
    // Holds the lock of the document's file.
    void LockWorkFile();
    void TellIfOpenElsewhere();

    // ---- The recent files and what else the editor remembers between runs.
    void AddRecentFile(const std::filesystem::path& path);
    void RebuildRecentMenu();
    void OpenRecentFile(const QString& fileName);
    std::vector<std::pair<QString, FileDialogSpec*>> NamedFileDialogs();
    QTabWidget* PaletteTabs() const;
    void RecallSettings();
    void PlaceAsBefore();
    void PlacePaletteAsBefore();
    void RememberSettings();

    // ---- Counters, status bar and the palette.
    void WritePanel(StatusPanel panel, const QString& text);
    void WriteHint(const QString& hint) { WritePanel(StatusPanel::Hint, hint); }
    void TogglePalette();

    // ---- Recovery.
    void RestoreLeftCopy(const LeftCopy& copy);

    // ---- Bitmap conversion, help, About and image output.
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

    // ---- Controls, and where their keys go.
    MenuKeyFilter* keyFilter_ = nullptr;
    StageView* stageView_ = nullptr;
    StageScrollArea* stageArea_ = nullptr;
    PanelStatusBar* statusBar_ = nullptr;
    ArrowSpinBox* stageSpin_ = nullptr;
    ArrowSpinBox* stageCountSpin_ = nullptr;
    QLineEdit* themeNameEdit_ = nullptr;
    QLineEdit* authorNameEdit_ = nullptr;
    std::unique_ptr<BlockCounters> counters_;
    PictureView* exchangePreview_ = nullptr;
    ArrowSpinBox* exchangeTargetSpin_ = nullptr;
    QPushButton* exchangeButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* paletteButton_ = nullptr;
    QLabel* clearCaption_ = nullptr;
    QPoint clearCaptionOffset_;  // from the Clear button
    QLabel* versionLabel_ = nullptr;

    // ---- Menu items that commands read or other code reaches.
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* placeModeAction_ = nullptr;
    QAction* zeroPointModeAction_ = nullptr;
    QAction* onePointModeAction_ = nullptr;
    std::vector<QAction*> toolActions_;  // in the tool table's order
    QAction* cutAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* stageOverviewAction_ = nullptr;
    QAction* gridAction_ = nullptr;

    // The fixed texts of the window and its menus, set again when the language changes.
    TranslatedTexts texts_;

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

    std::optional<CellPoint> panelCell_;  // the cell that the cell panel names
    bool shown_ = false;
};

}  // namespace picoran
