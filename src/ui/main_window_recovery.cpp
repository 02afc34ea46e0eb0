// Work left in recovery copies by editors that ended abnormally, offered back
// at start.
#include <QDir>
#include <QFileInfo>

#include "ui/main_window.h"
#include "ui/recovery_writer.h"

namespace picoran {

namespace {

QString RecoveryQuestion(const LeftCopy& copy) {
    const RecoverySnapshot& snapshot = *copy.snapshot;
    const QString file = snapshot.filePath.empty()
                             ? QStringLiteral("新規ファイル")
                             : QDir::toNativeSeparators(QString::fromStdString(snapshot.filePath));
    return QStringLiteral(
               "エディタが正常に終了しなかったため、保存されていない作業が残っています。\n"
               "\n"
               "作業ファイル：%1\n"
               "日時：%2\n"
               "ステージ総数：%3\n"
               "\n"
               "この作業を復元しますか？")
        .arg(file, copy.written.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")))
        .arg(snapshot.stageCount);
}

}  // namespace

void MainWindow::OfferRecovery() {
    std::vector<LeftCopy> copies = recovery_->Store().TakeLeftCopies();
    bool decided = false;  // once one is restored or put off, the rest wait too
    for (LeftCopy& copy : copies) {
        if (decided) {
            RecoveryStore::LetGo(copy);
            continue;
        }
        if (!copy.snapshot) {
            const QString aside = RecoveryStore::KeepAside(copy);
            platform_.ShowMessage(
                QStringLiteral("復元用のコピーが壊れているため、開きませんでした。\n"
                               "コピーは次の名前で残してあります。\n%1")
                    .arg(QDir::toNativeSeparators(aside)));
            continue;
        }
        switch (platform_.AskRestore(RecoveryQuestion(copy))) {
            case Answer::Yes:
                document_.Restore(*copy.snapshot);
                // The old copy goes only once this editor's own copy holds the work.
                if (recovery_->WriteNow())
                    RecoveryStore::Discard(copy);
                else
                    RecoveryStore::LetGo(copy);
                decided = true;
                break;
            case Answer::No:
                RecoveryStore::Discard(copy);
                break;
            case Answer::Cancel:
                RecoveryStore::LetGo(copy);
                decided = true;
                break;
        }
    }
}

}  // namespace picoran
