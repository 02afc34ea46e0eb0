// The main window's controls at their places, with captions and hints.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/editor_font.h"
#include "ui/form1.h"
#include "ui/hints.h"
#include "ui/image_widget.h"
#include "ui/label_place.h"
#include "ui/spin_edit.h"
#include "ui/status_bar.h"

namespace picoran {

namespace {

// CreateControls builds the widgets at fixed pixel places and keeps them in members, and
// ConnectControls then ties their events to the form's handlers. The order matters: the second
// method uses the pointers stored by the first, and captions and start values set while building
// reach no handler, as none is connected yet. The stage picture and the status bar sit directly in
// ClientArea, while the column on the left belongs to Panel1. CreateControls also gives the file
// dialogs their filters and default extensions.
constexpr int kStatusBarTop = 415;
constexpr int kStatusBarHeight = 19;
constexpr int kStageViewSize = 384;  // the 192 x 192 picture shown at twice its size
constexpr int kCounterWidth = 28;
constexpr int kCounterHeight = 12;

// The parent widget owns the button and deletes it, as with the other widgets made by these
// helpers, so the returned pointer must not be freed by the caller.
QPushButton* MakeButton(QWidget* parent, const QRect& place, const QString& caption,
                        const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    SetHint(button, hint);
    return button;
}

// The numbers shown start at 1 but the document's stage indexes start at 0, so a handler has to
// subtract 1, as SpinEdit3Change does: 1 on screen is index 0.
TSpinEdit* MakeSpin(QWidget* parent, int x, int y, const QString& hint) {
    auto* spin = new TSpinEdit(1, kStageCount, 1, parent);
    spin->setGeometry(x, y, 41, 21);
    SetHint(spin, hint);
    return spin;
}

QLineEdit* MakeNameEdit(QWidget* parent, int x, int y, const QString& hint) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(x, y, 121, 20);
    // Keeps the input method from composing text here, since the names are meant to be letters and
    // digits. The validator that checks what is typed is added later, in ConnectDocumentCommands.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    SetHint(edit, hint);
    return edit;
}

// A block counter: an opaque label in the colour it counts.
QLabel* MakeCounter(QWidget* parent, int x, int y, const QString& caption, QColor background,
                    QColor text) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(x, y, kCounterWidth, kCounterHeight);
    // A label does not paint its own background by default. Without this the Window colour set
    // below would not show.
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Changes a copy and sets it back, so the palette's other roles stay as they were.
    QPalette colors = label->palette();
    colors.setColor(QPalette::Window, background);
    colors.setColor(QPalette::WindowText, text);
    label->setPalette(colors);
    return label;
}

}  // namespace

void TForm1::CreateControls() {
    ClientArea = new QWidget(this);
    // The children have absolute places and no layout moves them, so this size must not change.
    // The constructor fixes the window to the same size plus the height of the menu bar.
    ClientArea->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(ClientArea);

    ImageStage = new TImage(ClientArea);
    ImageStage->setGeometry(240, 0, kStageViewSize, kStageViewSize);
    ImageStage->Stretch = true;
    ImageStage->setCursor(Qt::PointingHandCursor);
    SetHint(ImageStage, QStringLiteral("左クリック：ブロック置く　右クリック：ブロック拾う"));

    Label7 = MakeLabel(ClientArea, 408, 394, QStringLiteral("作成中のステージを消去"));
    Button2 = MakeButton(ClientArea, {544, 388, 75, 25}, QStringLiteral("Clear"),
                         QStringLiteral("作成中のステージのブロックを全て消去する。"));
    Button3 = MakeButton(ClientArea, {240, 388, 113, 25}, QStringLiteral("ブロック選択パネル"),
                         QStringLiteral("ブロック選択パネル表示/非表示"));

    StatusBar1 = new TStatusBar({330, 45, 155, 50, 50}, ClientArea);
    StatusBar1->setGeometry(0, kStatusBarTop, kClientWidth, kStatusBarHeight);
    // The text equals the caption of N10, the mode CreateMenu checks at the start, so the two
    // should be changed together.
    StatusBar1->SetPanelText(4, QStringLiteral("通常"));

    // The panel ends at 415, where the status bar begins, and its width of 233 leaves 7 pixels
    // before the stage picture at 240.
    Panel1 = new QFrame(ClientArea);
    Panel1->setGeometry(0, 0, 233, 415);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Label1 = MakeLabel(Panel1, 16, 12, QStringLiteral("ステージ"));
    SpinEdit1 = MakeSpin(Panel1, 72, 8, QStringLiteral("編集するステージを変更する。"));
    Label2 = MakeLabel(Panel1, 120, 12, QStringLiteral("/"));
    SpinEdit2 = MakeSpin(Panel1, 136, 8, QStringLiteral("ステージ総数を変更する。"));
    Label3 = MakeLabel(Panel1, 16, 34, QStringLiteral("テーマ名（英数字16文字まで）"));
    Edit1 = MakeNameEdit(Panel1, 16, 52, QStringLiteral("テーマ名(Theme Select時に表示されます)"));
    Label4 = MakeLabel(Panel1, 16, 78, QStringLiteral("作者名（英数字16文字まで）"));
    Edit2 = MakeNameEdit(Panel1, 16, 96, QStringLiteral("作者名(Theme Select時に表示されます)"));

    const QColor black(0, 0, 0), white(255, 255, 255);
    // The counters stand 40 pixels apart in rows 16 apart. At 28 by 12 each, that leaves gaps of
    // 12 across and 4 down, which longer texts must not outgrow.
    Label6 = MakeCounter(Panel1, 16, 128, QStringLiteral("赤 : 0"), QColor(255, 0, 0), black);
    Label9 = MakeCounter(Panel1, 56, 128, QStringLiteral("緑 : 0"), QColor(0, 255, 0), black);
    Label10 = MakeCounter(Panel1, 96, 128, QStringLiteral("青 : 0"), QColor(0, 0, 255), white);
    Label11 = MakeCounter(Panel1, 136, 128, QStringLiteral("紫 : 0"), QColor(255, 0, 255), black);
    Label12 = MakeCounter(Panel1, 176, 128, QStringLiteral("水 : 0"), QColor(0, 255, 255), black);
    Label13 = MakeCounter(Panel1, 16, 144, QStringLiteral("灰 : 0"), QColor(128, 128, 128), white);
    Label14 = MakeCounter(Panel1, 56, 144, QStringLiteral("金 : 0"), QColor(255, 255, 0), black);
    // FormCreate gives the orange and ultramarine counters their colours.
    Label15 = MakeCounter(Panel1, 96, 144, QStringLiteral("橙 : 0"),
                          palette().color(QPalette::Window), white);
    Label16 = MakeCounter(Panel1, 136, 144, QStringLiteral("青 : 0"),
                          palette().color(QPalette::Window), white);
    Label17 = MakeCounter(Panel1, 176, 144, QStringLiteral("黒 : 0"),
                          palette().color(QPalette::Window), black);
    // Hidden rather than left out, so the member still points to a real label.
    Label17->setVisible(false);

    ImageCng = new TImage(Panel1);
    // This is the picture's own size, so Stretch is not set here as it is for ImageStage.
    ImageCng->setGeometry(20, 168, 192, 192);
    SetHint(ImageCng, QStringLiteral("交換の対象となるステージ"));
    SpinEdit3 = MakeSpin(Panel1, 80, 370, QStringLiteral("交換するステージを変更する。"));
    Button1 = MakeButton(Panel1, {136, 368, 75, 25}, QStringLiteral("Change"),
                         QStringLiteral("編集中のステージと交換する。"));
    Label8 = MakeLabel(Panel1, 8, 400, QStringLiteral("---"));
    SetHint(Label8,
            QStringLiteral(
                "バージョン識別|1.20β2で保存したのに121でなかったら、もう一度保存してください。"),
            true);
    Label5 = MakeLabel(Panel1, 96, 400, QStringLiteral("ステージ間で入れ替え"));

    const auto filterOf = [](const char* text) { return QString::fromUtf8(text); };
    // An entry is a description and its patterns, parted by a bar, with semicolons between
    // patterns. The first entry lists both work file kinds together and the next two list one
    // each. Saving offers only wr2, in line with Open2Click, which turns the name of an opened wrk
    // file into a wr2 name.
    OpenDialog1.Filter = filterOf(
        "作業ファイル(*.wr2;*.wrk)|*.wr2;*.wrk|作業ファイル(*.wr2)|*.wr2|作業ファイル(*.wrk)|*."
        "wrk");
    OpenDialog1.DefaultExt = QStringLiteral("wr2");
    SaveDialog1.Filter = filterOf("作業ファイル(*.wr2)|*.wr2");
    SaveDialog1.DefaultExt = QStringLiteral("wr2");
    // Save1Click writes without asking, so the question about replacing an existing file has to
    // come from the dialog.
    SaveDialog1.OverwritePrompt = true;
    OpenDialog2.Filter = filterOf("単体ステージファイル(*.sd2)|*.sd2");
    OpenDialog2.DefaultExt = QStringLiteral("sd2");
    SaveDialog2.Filter = filterOf("単体ステージファイル(*.sd2)|*.sd2");
    SaveDialog2.DefaultExt = QStringLiteral("sd2");
    SaveDialog2.OverwritePrompt = true;
    SaveDialog3.Filter = filterOf("テーマファイル(*.bt2)|*.bt2");
    SaveDialog3.DefaultExt = QStringLiteral("bt2");
    SaveDialog3.OverwritePrompt = true;
    OpenPictureDialog1.Filter = filterOf("ビットマップ (*.bmp)|*.bmp");
}

void TForm1::ConnectControls() {
    // The handlers run inside Guard because they can throw, and an exception must not travel
    // through Qt's event handling.
    ImageStage->OnMouseMove = [this](int x, int y) { Guard([&] { ImageStageMouseMove(x, y); }); };
    ImageStage->OnMouseDown = [this](Qt::MouseButton button, int x, int y) {
        Guard([&] { ImageStageMouseDown(button, x, y); });
    };
    ImageStage->OnMouseUp = [this](Qt::MouseButton button, int x, int y) {
        Guard([&] { ImageStageMouseUp(button, x, y); });
    };
    // The signal comes only when the value differs from the old one. Code that needs a redraw for
    // an unchanged number must call the handler itself, as StartNewDocument does. SpinEdit2, the
    // name edits, Button1 and Button2 are connected in ConnectDocumentCommands.
    connect(SpinEdit1, &QSpinBox::valueChanged, this,
            [this] { Guard([&] { SpinEdit1Change(); }); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this,
            [this] { Guard([&] { SpinEdit3Change(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { Guard([&] { Button3Click(); }); });
}

}  // namespace picoran
