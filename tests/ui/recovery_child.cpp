// The editor as its program starts it, for the crash test: "edit WORK OUT"
// opens the work file, edits through the windows' own controls, waits until
// the recovery copy holds every change, writes the document's state to OUT
// and waits to be killed. "restore OUT" presses Return in the dialog about
// left work and writes the state of the document it then holds to OUT.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>
#include <QTest>
#include <QTimer>

#include "editor/recovery_copy.h"
#include "ui/editor_application.h"
#include "ui/main_window/main_window.h"
#include "ui/panels/block_palette.h"
#include "ui/pictures/picture_view.h"
#include "ui/platform/qt_platform.h"
#include "ui/recovery/recovery_writer.h"

namespace {

using picoran::EncodeRecoveryCopy;

QByteArray StateOf(const picoran::MainWindow& window) {
    const std::vector<std::uint8_t> bytes = EncodeRecoveryCopy(window.Document().Snapshot());
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// Written whole or not at all: the test reads it as soon as it appears.
bool WriteState(const QString& path, const QByteArray& state) {
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(state) == state.size() && out.commit();
}

void Edit(picoran::MainWindow& window) {
    window.Palette().SetBrush(picoran::Brush{picoran::shYoko, 2, 2});
    auto* view = window.findChild<picoran::PictureView*>(QStringLiteral("stageView"));
    for (const QPoint cell : {QPoint(3, 4), QPoint(10, 10), QPoint(20, 2)}) {
        const QPoint at(cell.x() * 16 + 8, cell.y() * 16 + 8);
        QTest::mouseMove(view, at);
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
    }
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("authorNameEdit")), "kill -9");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    picoran::SetUpEditorApplication(app);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;

    picoran::QtPlatform platform;
    picoran::MainWindow window(platform);
    platform.SetParentWindow(&window);
    window.show();

    if (args[1] == QLatin1String("restore")) {
        QTimer::singleShot(50, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                QTest::keyClick(dialog, Qt::Key_Return);
        });
        window.OfferRecovery();
        if (!window.Document().IsModified()) return 3;
        return WriteState(args[2], StateOf(window)) ? 0 : 4;
    }

    if (args.size() < 4) return 2;
    window.OfferRecovery();
    window.Document().Open(args[2].toStdString());
    Edit(window);
    // The copy holds every change once it reads back as the document's state.
    const QByteArray state = StateOf(window);
    const QString copy = window.Recovery().Store().OwnPath();
    if (!QTest::qWaitFor(
            [&] {
                QFile file(copy);
                return file.open(QIODevice::ReadOnly) && file.readAll() == state;
            },
            10000))
        return 5;
    if (!WriteState(args[3], state)) return 4;
    return app.exec();
}
