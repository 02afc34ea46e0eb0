// The main window: the document, the editor state, the stage view and its
// mouse editing, the counters, the status bar and the menu. Its methods are
// spread over form1_*.cpp by concern.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include <QImage>
#include <QMainWindow>
#include <QRgb>

#include "model/document.h"
#include "model/placement.h"
#include "model/cell_written.h"
#include "ui/guard.h"
#include "ui/platform.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace picoran {

class TForm2;
class TForm3;
class TForm4;
class THintFilter;
class TImage;
class TSpinEdit;
class TStatusBar;
class TWinUtility;

inline constexpr int kClientWidth = 632;   // below the menu bar
inline constexpr int kClientHeight = 434;
inline constexpr int kScreenCellPixels = 16;  // a cell in the stage view on screen

inline const QString kEditorTitle = QStringLiteral("ぴこらんステージエディタ");

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(TPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- Controls, named as in the layout.
    QWidget* ClientArea = nullptr;
    TImage* ImageStage = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    TSpinEdit* SpinEdit1 = nullptr;
    QLabel* Label2 = nullptr;
    TSpinEdit* SpinEdit2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    TImage* ImageCng = nullptr;
    TSpinEdit* SpinEdit3 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label5 = nullptr;

    // ---- Menu MainMenu1.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QMenu* N2 = nullptr;
    QAction* New1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Open2 = nullptr;
    QAction* N9 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs2 = nullptr;
    QAction* N3 = nullptr;
    QMenu* N4 = nullptr;
    QAction* Open1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* N7 = nullptr;
    QAction* B1 = nullptr;
    QAction* C1 = nullptr;
    QAction* N5 = nullptr;
    QAction* S1 = nullptr;
    QAction* N6 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* M2 = nullptr;
    QActionGroup* ModeGroup = nullptr;  // radio group 1
    QAction* N10 = nullptr;
    QAction* N22 = nullptr;
    QAction* N13 = nullptr;
    QMenu* Edit3 = nullptr;
    QMenu* N15 = nullptr;
    QAction* N16 = nullptr;
    QAction* N17 = nullptr;
    QAction* N18 = nullptr;
    QMenu* N19 = nullptr;
    QAction* N01 = nullptr;
    QAction* N110 = nullptr;
    QMenu* N20 = nullptr;
    QAction* N24 = nullptr;
    QAction* B2 = nullptr;
    QAction* N23 = nullptr;
    QAction* R1 = nullptr;
    QMenu* N25 = nullptr;
    QAction* N26 = nullptr;
    QAction* N27 = nullptr;
    QMenu* N11 = nullptr;
    QAction* N12 = nullptr;
    QAction* N14 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Help2 = nullptr;
    QAction* About1 = nullptr;
    QAction* N8 = nullptr;
    QAction* N21 = nullptr;

    // ---- File dialogs, as plain data for the platform layer.
    TFileDialogSpec OpenDialog1;
    TFileDialogSpec SaveDialog1;
    TFileDialogSpec OpenDialog2;
    TFileDialogSpec SaveDialog2;
    TFileDialogSpec SaveDialog3;
    TFileDialogSpec OpenPictureDialog1;

    // ---- The other windows, which read and write the fields below.
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;

    // ---- Editor state.
    int FCursorCol = 0;
    int FCursorRow = 0;
    int FPrevCol = 0;
    int FPrevRow = 0;
    int FImportX = 0;
    int FImportY = 0;
    int FHoverCol = -1;
    int FHoverRow = 0;
    QRgb FTransparentColor = qRgb(0, 0, 0);
    TBlockShape FBrushShape = shYoko;
    int FBrushColor = -1;
    int FBrushShade = -1;
    QImage FStageBitmap;     // 192 x 192, the clean picture of the current stage
    QImage FExchangeBitmap;  // 192 x 192, the exchange target stage
    QImage FYokoSheet;       // 160 x 80
    QImage FTateSheet;       // 80 x 160
    QImage FMiniSheet;       // 80 x 80
    QImage FBrushBitmap;     // 16 x 16 swatch of the brush
    TStageDocument FDocument{};
    int FCurrentStage = 0;
    int FLastStage = kStageCount - 1;
    bool FDragging = false;
    bool FModified = false;
    bool FDebugView = false;

    // ---- Start-up and end (form1_lifecycle.cpp).
    void FormCreate();
    void FormShow();
    void FormDestroy();
    // The new-document command after its question: an empty document, stage 1
    // shown, empty names, no modified mark and the title of a new file.
    void StartNewDocument();
    void SetTitle(const QString& name);
    void Exit1Click();

    // ---- Stage picture and stage view editing (form1_stage_view.cpp).
    void DrawCell(int Col, int Row, std::int8_t Colour, std::int8_t Shade, std::int8_t Kind);
    void SpinEdit1Change();
    void ImageStageMouseMove(int X, int Y);
    void ImageStageMouseDown(Qt::MouseButton Button, int X, int Y);
    void ImageStageMouseUp(Qt::MouseButton Button, int X, int Y);
    void PlaceBlock();
    void ZeroPointAtCursor();
    void OnePointAtCursor();

    // ---- Exchange preview (form1_exchange_preview.cpp).
    void SpinEdit3Change();

    // ---- Work files and the close question (form1_files.cpp).
    void New1Click();
    void Open2Click();
    void Save1Click();
    void SaveAs2Click();
    void FormCloseQuery(bool& CanClose);
    // ---- Single stage files (form1_stage_files.cpp).
    void Open1Click();
    void SaveAs1Click();
    // ---- Stage count, names, exchange and clear (form1_stages.cpp).
    void SpinEdit2Change();
    void Edit1Change();
    void Edit2Change();
    void Button1Click();
    void Button2Click();
    // ---- Theme file export (form1_export.cpp).
    void S1Click();
    // The name bytes a save or an export stores for the two name edits.
    std::string ThemeNameBytes() const;
    std::string AuthorNameBytes() const;
    // The names as the last opened work file held them, byte for byte.
    std::string FThemeNameFromFile;
    std::string FAuthorNameFromFile;

    // ---- Whole-stage commands of the menu (form1_stage_commands.cpp).
    void N16Click();
    void N17Click();
    void N18Click();
    void N01Click();
    void N110Click();
    void N24Click();
    void B2Click();
    void N23Click();
    void R1Click();
    void N26Click();
    void N27Click();
    void N12Click();
    void N14Click();

    // ---- Status bar, counters and edit modes (form1_status.cpp).
    void SetModified(bool Value);
    void UpdateBlockCounts();
    void AppHint(const QString& hint);
    void N10Click();
    void N22Click();
    void N13Click();
    void N21Click();
    void Button3Click();
    QLabel* CounterLabel(int color) const;

    // ---- Bitmap conversion (form1_bitmap.cpp), help and About (form1_help.cpp),
    // ---- stage image output (form1_images.cpp).
    void B1Click();
    void C1Click();
    void ImportBitmap();
    void PlacePixelBlock(int Red, int Green, int Blue, int Col, int Row);
    void Help2Click();
    void About1Click();
    void N8Click();
    // Opens the help document; made on first use.
    TWinUtility* WinUtility1 = nullptr;
    TWinUtility& WinUtility();

    // The brush as the model's editing rules take it.
    TBrush Brush() const { return {FBrushShape, FBrushColor, FBrushShade}; }

    // Runs a handler's work under the standard error report.
    template <class Work>
    void Guard(Work&& work) {
        RunGuarded(FPlatform, std::forward<Work>(work));
    }

    TPlatform& Platform() { return FPlatform; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateMenu();
    void ConnectControls();
    // Connects a menu item to a handler, run under the guard.
    void ConnectItem(QAction* item, void (TForm1::*handler)());
    // Connects the file commands and the stage management controls.
    void ConnectDocumentCommands();

    // Redraws a cell of the current stage from the document.
    void RedrawCell(int Col, int Row);
    CellWritten RedrawWritten();
    using StageOperation = void (*)(TStageDocument&, int, const CellWritten&);
    void RunStageCommand(StageOperation operation);
    void ApplyEditMode();
    QString CellStatusText(int Col, int Row) const;
    QRect OutlineRect(int Col, int Row) const;
    void DrawOutline(int Col, int Row, QRgb penColor);
    void RemoveOutline(int Col, int Row);

    TPlatform& FPlatform;
    THintFilter* FHintFilter = nullptr;
    bool FShown = false;
};

}  // namespace picoran
