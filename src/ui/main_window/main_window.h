// The main window: the stage in its scroll area with its buttons, the panel
// left of it, the status bar, the menus built from the action table, and the
// other windows. The document and its state belong to the working document;
// the commands act on it through their context; the window lays out its
// controls and shows what the document and the stage view report.
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <optional>

#include "editor/working_document.h"
#include "model/placement.h"
#include "ui/main_window/main_window_texts.h"
#include "ui/platform/platform.h"
#include "ui/settings/editor_settings.h"
#include "ui/text/translated_texts.h"

class QLabel;
class QPushButton;

namespace picoran {

class AboutBox;
class BitmapImportDialog;
class BlockPalette;
class EditorActions;
class KeyBindings;
class LeftPanel;
class MenuKeyFilter;
class PanelStatusBar;
class RecoveryWriter;
class ShellLauncher;
class StageOverview;
class StageScrollArea;
class StageView;
struct ActionState;
struct CommandContext;
struct Commands;
struct EditorDialogs;

// Where the window was and its size when not maximised, without the frame.
inline constexpr Remembered<QRect> kRememberedWindowPlace{"mainWindow/place", {}, ValidRect};
inline constexpr Remembered<bool> kRememberedMaximized{"mainWindow/maximized", false, AnyBool};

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
    // The windows that commands make on first use.
    BitmapImportDialog& BitmapDialog();
    AboutBox& About();
    ShellLauncher& Launcher();
    StageOverview& Overview();
    RecoveryWriter& Recovery() { return *recovery_; }
    // Offers back, in one dialog, the work that editors which ended abnormally
    // left in recovery copies. Run once at start.
    void OfferRecovery();
    // Opens a file given at start or dropped on the window, by its kind.
    void OpenFileNamed(const std::filesystem::path& path);
    // With no file given: the last work file, when ファイル → 前回の作業ファイルを
    // 開いて起動 is on (after OfferRecovery, which comes first).
    void ReopenLastWorkFile();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The stage view takes the room the window gives it.
    void resizeEvent(QResizeEvent* event) override;
    // Files dropped on the window open; on the stage view a stage file goes
    // into the stage shown. A picture, as a file or as data, goes into the
    // bitmap conversion (main_window_drop.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Looks at the work file when the window is activated.
    bool event(QEvent* event) override;
    // Sets every text again in the language now shown.
    void changeEvent(QEvent* event) override;

  private:
    // What the working document reports (main_window_status.cpp).
    void StageEdited() override;
    void StageShown() override;
    void DocumentReplaced() override;
    void ModifiedChanged() override;
    void FileChanged() override;
    void HistoryChanged() override;

    // Controls and their places (main_window_layout.cpp).
    void CreateControls();
    void CreateCommands(QString programFolder);
    void ConnectStageView();
    void LayOutStageArea();
    // Under the view where it fits the room, whatever the zoom.
    void PlaceStageButtons();

    // The title and the status bar (main_window_status.cpp).
    void UpdateTitle();
    void WritePanel(StatusPanel panel, const QString& text);
    void WriteHint(const QString& hint) { WritePanel(StatusPanel::Hint, hint); }
    void WriteCursorPanels(int column, int row);
    void WriteCellPanel();
    void WriteModePanel();
    void WriteZoomPanel(int cellPixels);
    void RetranslateStateTexts();
    ActionState CurrentActionState() const;
    void RefreshActions();

    // What the window keeps between runs.
    void RecallSettings();
    void RememberSettings();
    void Leave();

    Platform& platform_;
    WorkingDocument document_;
    // Declared after the document, which it watches until it goes.
    std::unique_ptr<RecoveryWriter> recovery_;
    EditorSettings settings_;
    // The fixed texts of the window and its menus, set again when the language changes.
    TranslatedTexts texts_;

    BlockPalette* palette_ = nullptr;
    MenuKeyFilter* keyFilter_ = nullptr;
    LeftPanel* panel_ = nullptr;
    StageView* stageView_ = nullptr;
    StageScrollArea* stageArea_ = nullptr;
    PanelStatusBar* statusBar_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* paletteButton_ = nullptr;
    QLabel* clearCaption_ = nullptr;
    QPoint clearCaptionOffset_;  // from the Clear button

    std::unique_ptr<EditorDialogs> dialogs_;
    std::unique_ptr<KeyBindings> keys_;
    std::unique_ptr<CommandContext> context_;
    std::unique_ptr<Commands> commands_;
    EditorActions* actions_ = nullptr;

    std::optional<CellPoint> panelCell_;  // the cell that the cell panel names
    bool shown_ = false;
};

}  // namespace picoran
