#include "ui/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/about_logo.h"
#include "ui/editor_font.h"
#include "ui/label_place.h"
#include "ui/picture_view.h"
#include "ui/window_place.h"

namespace picoran {

namespace {

QLabel* MakeNotice(QWidget* parent, const char* name, int x, int y, const QString& text,
                   bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    PlaceLabel(label, x, y);
    return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFont(EditorFont());
    setFixedSize(233, 182);
}

// The box's contents are built when it is first shown: their bold faces and the
// logo cost more than anything the editor's first picture needs.
void AboutBox::CreateControls() {
    created_ = true;
    auto* logo = new PictureView(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setGeometry(48, 4, kLogoWidth, kLogoHeight);
    logo->SetPicture(DrawAboutLogo());

    // Created after the logo, so it lies over it; a label paints no background.
    auto* version = new QLabel(kEditorVersionText, this);
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setGeometry(120, 6, 61, 13);
    QFont versionFont = version->font();
    versionFont.setPixelSize(13);
    versionFont.setBold(true);
    version->setFont(versionFont);
    QPalette white = version->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    version->setPalette(white);

    auto* bevel = new QFrame(this);
    bevel->setGeometry(8, 74, 217, 73);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    MakeNotice(this, "titleNotice", 40, 80, QStringLiteral("ぴこらんステージエディタ"), true);
    MakeNotice(this, "buildNotice", 56, 96, QStringLiteral("Qt 6 / C++20 版"), true);
    MakeNotice(this, "purposeNotice", 16, 112, QStringLiteral("ブロック崩しのステージを作ります"),
               false);
    MakeNotice(this, "teamNotice", 52, 128, QStringLiteral("ぴこらん開発チーム"), false);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(80, 152, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Children made while the box is being shown are not shown with it.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
}

void AboutBox::showEvent(QShowEvent* event) {
    if (!created_) CreateControls();
    QDialog::showEvent(event);
    CenterOnScreen(this);
}

}  // namespace picoran
