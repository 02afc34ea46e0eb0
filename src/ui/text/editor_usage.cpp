#include "ui/text/editor_usage.h"

#include <QCoreApplication>

#include "ui/text/editor_language.h"

namespace picoran {

QString EditorUsage() {
    // The option lines keep their form in every language: the manual page's
    // check reads them.
    return QCoreApplication::translate(
        "picoran::EditorUsage",
        "使い方: picoran-editor [FILE]\n"
        "ぴこらんのステージエディタ。FILE を起動時に開く：作業ファイル (.wr2, .wrk)、\n"
        "テーマファイル (.bt2) のステージデータ、ステージファイル (.sd2) はステージ1として。\n"
        "\n"
        "  -h, --help     この説明を表示して終わる\n"
        "      --version  バージョンを表示して終わる\n");
}

QString EditorUsageInUserLanguage() {
    ShowLanguage(SystemLanguage(), TranslationFolders(QCoreApplication::applicationDirPath()));
    return EditorUsage();
}

}  // namespace picoran
