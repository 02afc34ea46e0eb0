// The main window's start and end: the editor state, the six pictures, the
// first document, the tile sheets taken from the palette, and leaving.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "model/document.h"
#include "ui/cell_painter.h"
#include "ui/editor_font.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/hint_filter.h"
#include "ui/image_widget.h"
#include "ui/spin_edit.h"

namespace picoran {

namespace {
constexpr int kSwatchSize = 16;
const QRgb kSwatchGrey = qRgb(127, 127, 127);

void SetBackground(QLabel* label, QColor color) {
    QPalette colors = label->palette();
    colors.setColor(QPalette::Window, color);
    label->setPalette(colors);
}
}  // namespace

TForm1::TForm1(TPlatform& platform, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      FPlatform(platform) {
    setWindowTitle(kEditorTitle);
    setFont(EditorFont());
    CreateControls();
    CreateMenu();
    ConnectControls();
    ConnectDocumentCommands();
    // The client area lies below the menu bar and never changes size.
    setFixedSize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(0, 0), size());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
    FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::FormCreate() {
    FDebugView = false;
    FImportX = 0;
    FImportY = 0;
    FCursorCol = 0;
    FCursorRow = 0;
    FPrevCol = 0;
    FPrevRow = 0;
    FHoverCol = -1;
    FHoverRow = 0;
    FBrushColor = -1;
    FBrushShade = -1;
    FBrushShape = shYoko;
    FDragging = false;
    FModified = false;
    FCurrentStage = 0;
    FLastStage = kStageCount - 1;
    FTransparentColor = qRgb(0, 0, 0);

    FStageBitmap = QImage(kStagePictureSize, kStagePictureSize, QImage::Format_RGB32);
    FExchangeBitmap = QImage(kStagePictureSize, kStagePictureSize, QImage::Format_RGB32);
    FYokoSheet = QImage(160, 80, QImage::Format_RGB32);
    FTateSheet = QImage(80, 160, QImage::Format_RGB32);
    FMiniSheet = QImage(80, 80, QImage::Format_RGB32);
    FBrushBitmap = QImage(kSwatchSize, kSwatchSize, QImage::Format_RGB32);
    FBrushBitmap.fill(kSwatchGrey);

    New1Click();

    const QString here = QDir::currentPath();
    for (TFileDialogSpec* dialog :
         {&OpenDialog1, &SaveDialog1, &OpenDialog2, &SaveDialog2, &SaveDialog3, &OpenPictureDialog1})
        dialog->InitialDir = here;

    FHintFilter = new THintFilter(this, [this](const QString& hint) { AppHint(hint); });
    QCoreApplication::instance()->installEventFilter(FHintFilter);

    SetBackground(Label15, QColor(255, 128, 0));
    SetBackground(Label16, QColor(0, 128, 255));
}

void TForm1::StartNewDocument() {
    ResetDocument(FDocument);
    SpinEdit3->setValue(1);
    Edit1->setText(QString());
    Edit2->setText(QString());
    FCurrentStage = 0;
    SpinEdit1->setValue(1);
    FLastStage = kStageCount - 1;
    SpinEdit2->setValue(kStageCount);
    SpinEdit1Change();
    SpinEdit3Change();
    SaveDialog1.FileName.clear();
    OpenDialog1.FileName.clear();
    SetModified(false);
    SetTitle(QStringLiteral("新規ファイル"));
}

void TForm1::SetTitle(const QString& name) {
    setWindowTitle(kEditorTitle + QStringLiteral(" [") + name + QStringLiteral("]"));
}

void TForm1::FormShow() {
    if (Form2) {
        CopyPixels(Form2->ImageYoko->Picture, FYokoSheet, FYokoSheet.rect());
        CopyPixels(Form2->ImageTate->Picture, FTateSheet, FTateSheet.rect());
        CopyPixels(Form2->ImageMini->Picture, FMiniSheet, FMiniSheet.rect());
        Form2->Image1->SetPicture(FBrushBitmap.copy());
    }
}

void TForm1::FormDestroy() {
    FStageBitmap = QImage();
    FExchangeBitmap = QImage();
    FYokoSheet = QImage();
    FTateSheet = QImage();
    FMiniSheet = QImage();
    FBrushBitmap = QImage();
}

void TForm1::Exit1Click() {
    // Ends the message loop at once: no window is asked to close, so the
    // question about unsaved changes is not asked on this path.
    QCoreApplication::exit(0);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shown again after a minimise: the start-up work is done once.
    if (event->spontaneous() || FShown) return;
    FShown = true;
    Guard([&] { FormShow(); });
    // The palette appears right after the main window has been mapped, so that
    // window managers take it as the main window's tool window and keep it above.
    if (Form2) QTimer::singleShot(0, Form2, [palette = Form2] { palette->show(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace picoran
