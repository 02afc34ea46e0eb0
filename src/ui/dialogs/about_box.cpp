#include "ui/dialogs/about_box.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ui/dialogs/about_logo.h"
#include "ui/pictures/picture_view.h"
#include "ui/settings/window_place.h"
#include "ui/text/editor_font.h"
#include "ui/text/editor_language.h"
#include "ui/text/label_place.h"

namespace picoran {

namespace {

const QRect kBevel(8, 74, 217, 73);

// A notice line at the design's place; a longer translation moves left as far
// as it must to stay inside the bevel.
void MakeNotice(TranslatedTexts& texts, QWidget* parent, const char* name, int x, int y,
                const char* text, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    texts.Keep([label, x, y, text] {
        label->setText(Translated("picoran::AboutBox", text));
        PlaceLabel(label, x, y);
        const int inside = kBevel.right() - 1 - label->geometry().right();
        if (inside < 0) label->move(std::max(kBevel.left() + 2, x + inside), label->y());
    });
}

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    texts_.Keep([this] {
        setWindowTitle(tr("バージョン情報"));
        setAccessibleDescription(tr("エディタの名前とバージョン"));
    });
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
    bevel->setGeometry(kBevel);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    MakeNotice(texts_, this, "titleNotice", 40, 80, QT_TR_NOOP("ぴこらんステージエディタ"), true);
    MakeNotice(texts_, this, "buildNotice", 56, 96, QT_TR_NOOP("Qt 6 / C++20 版"), true);
    MakeNotice(texts_, this, "purposeNotice", 16, 112,
               QT_TR_NOOP("ブロック崩しのステージを作ります"), false);
    MakeNotice(texts_, this, "teamNotice", 52, 128, QT_TR_NOOP("ぴこらん開発チーム"), false);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(80, 152, 75, 25);
    ok->setDefault(true);
    texts_.Keep([this, logo, ok] {
        logo->setAccessibleName(tr("ぴこらんのロゴ"));
        logo->setAccessibleDescription(EditorTitle());
        ok->setAccessibleDescription(tr("バージョン情報を閉じる。"));
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Children made while the box is being shown are not shown with it.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
}

void AboutBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) texts_.SetAgain();
}

void AboutBox::showEvent(QShowEvent* event) {
    if (!created_) CreateControls();
    QDialog::showEvent(event);
    CenterOnScreen(this);
}

}  // namespace picoran
