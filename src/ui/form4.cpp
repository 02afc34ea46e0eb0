#include "ui/form4.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/about_logo.h"
#include "ui/editor_font.h"
#include "ui/form1.h"
#include "ui/image_widget.h"
#include "ui/label_place.h"
#include "ui/window_place.h"

namespace picoran {

namespace {

QLabel* MakeNotice(QWidget* parent, int x, int y, const QString& text, bool bold) {
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    PlaceLabel(label, x, y);
    return label;
}

}  // namespace

TForm4::TForm4(TForm1& form1)
    : QDialog(&form1, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Form1(form1) {
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFont(EditorFont());
    setFixedSize(233, 182);
}

// The box's contents are built when it is first shown: their bold faces and the
// logo cost more than anything the editor's first picture needs.
void TForm4::CreateControls() {
    Image1 = new TImage(this);
    Image1->setGeometry(48, 4, kLogoWidth, kLogoHeight);
    Image1->SetPicture(DrawAboutLogo());

    // Created after the logo, so it lies over it; a label paints no background.
    Label1 = new QLabel(kEditorVersionText, this);
    Label1->setGeometry(120, 6, 61, 13);
    QFont versionFont = Label1->font();
    versionFont.setPixelSize(13);
    versionFont.setBold(true);
    Label1->setFont(versionFont);
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);

    Bevel1 = new QFrame(this);
    Bevel1->setGeometry(8, 74, 217, 73);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Label2 = MakeNotice(this, 40, 80, QStringLiteral("ぴこらんステージエディタ"), true);
    Label3 = MakeNotice(this, 56, 96, QStringLiteral("Qt 6 / C++20 版"), true);
    Label4 = MakeNotice(this, 16, 112, QStringLiteral("ブロック崩しのステージを作ります"), false);
    Label5 = MakeNotice(this, 52, 128, QStringLiteral("ぴこらん開発チーム"), false);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(80, 152, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // Children made while the box is being shown are not shown with it.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
}

void TForm4::showEvent(QShowEvent* event) {
    if (!Image1) CreateControls();
    QDialog::showEvent(event);
    CenterOnScreen(this);
}

}  // namespace picoran
