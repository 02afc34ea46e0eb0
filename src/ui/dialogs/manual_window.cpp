#include "ui/dialogs/manual_window.h"

#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/text/editor_language.h"

namespace picoran {

namespace {
const QSize kManualSize(820, 640);
const QPoint kManualOffset(40, 40);
constexpr int kPictureRoom = 740;  // the widest picture shown whole in the first window

// What Qt's rich text lacks of the manual's HTML, made up for: a figure is no
// block of its own there (its picture would join the paragraph before it, past
// the window's edge), and a picture is never made smaller to fit.
class ManualBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        const QVariant resource = QTextBrowser::loadResource(type, name);
        if (type == QTextDocument::HtmlResource) {
            static const QRegularExpression figure(QStringLiteral("<(/?)fig(ure|caption)\\b"));
            return QString::fromUtf8(resource.toByteArray())
                .replace(figure, QStringLiteral("<\\1div"));
        }
        if (type != QTextDocument::ImageResource) return resource;
        QImage picture = QImage::fromData(resource.toByteArray());
        if (picture.width() <= kPictureRoom) return resource;
        return picture.scaledToWidth(kPictureRoom, Qt::SmoothTransformation);
    }
};
}  // namespace

ManualWindow::ManualWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("manualWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new ManualBrowser(this);
    browser_->setObjectName(QStringLiteral("manualBrowser"));
    // Pages elsewhere go to the desktop's program for them, where there is one.
    browser_->setOpenExternalLinks(true);
    layout->addWidget(browser_);
    texts_.Keep([this] {
        setWindowTitle(tr("%1 ヘルプ").arg(EditorTitle()));
        setAccessibleDescription(tr("エディタの使い方の説明"));
        browser_->setAccessibleName(tr("ヘルプの本文"));
        browser_->setAccessibleDescription(
            tr("矢印キーとPage Up/Page Downで読み進め、Tabでリンクを選んでEnterでたどる。"));
    });
    resize(kManualSize);
}

void ManualWindow::ShowManual(const QString& file) {
    const QFileInfo manual(file);
    browser_->setSearchPaths({manual.absolutePath()});
    browser_->setSource(QUrl::fromLocalFile(manual.absoluteFilePath()));
    if (!placed_) {
        // First a little below and right of the window it helps, within its screen.
        placed_ = true;
        QRect place(parentWidget()->frameGeometry().topLeft() + kManualOffset, size());
        if (const QScreen* screen = parentWidget()->screen()) {
            const QRect room = screen->availableGeometry();
            place.moveRight(std::min(place.right(), room.right()));
            place.moveBottom(std::min(place.bottom(), room.bottom()));
            place.moveLeft(std::max(place.left(), room.left()));
            place.moveTop(std::max(place.top(), room.top()));
        }
        move(place.topLeft());
    }
    show();
    raise();
    activateWindow();
    browser_->setFocus(Qt::OtherFocusReason);
}

void ManualWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) texts_.SetAgain();
}

}  // namespace picoran
