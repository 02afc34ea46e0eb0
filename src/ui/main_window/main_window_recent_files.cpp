// The 最近使ったファイル menu: the work files last opened or saved, as the
// settings keep them.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "ui/main_window/main_window.h"
#include "ui/platform/file_names.h"
#include "ui/text/hints.h"
#include "ui/text/shown_text.h"

namespace picoran {

void MainWindow::AddRecentFile(const std::filesystem::path& path) {
    // The settings come first, because RebuildRecentMenu reads the list back from them.
    settings_.AddRecentFile(PathText(path));
    RebuildRecentMenu();
}

void MainWindow::RebuildRecentMenu() {
    recentMenu_->clear();
    const QStringList files = settings_.RecentFiles();
    int number = 0;
    for (const QString& file : files) {
        ++number;
        // The digit after & is the access key, so the third file opens with 3. The file name goes
        // in last, so a %1 in it is not taken for a place to fill.
        QAction* item = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(number).arg(ShownText(QFileInfo(file).fileName())));
        item->setObjectName(QStringLiteral("recentFile%1").arg(number));
        SetHint(item, ShownText(QDir::toNativeSeparators(file)));
        connect(item, &QAction::triggered, this,
                [this, file] { Guard([&] { OpenRecentFile(file); }); });
    }
    // An empty list greys out the whole submenu.
    recentMenu_->setEnabled(!files.isEmpty());
}

void MainWindow::OpenRecentFile(const QString& fileName) {
    // A missing file is dealt with before ChangesMayGo is called, and the open document is left
    // alone.
    if (!QFileInfo::exists(fileName)) {
        settings_.RemoveRecentFile(fileName);
        RebuildRecentMenu();
        platform_.ShowMessage(tr("ファイルが見つかりません。一覧から外しました。\n%1")
                                  .arg(ShownText(QDir::toNativeSeparators(fileName))));
        return;
    }
    if (!ChangesMayGo(true)) return;
    ReadDocument(LocalPath(fileName), FileKind::Work);
}

}  // namespace picoran
