/*
 * Fills in the data of the file dialogs and carries their folders to and from the settings. The
 * constructor gives each dialog a starting folder, which Recall then replaces where one was
 * stored, so Recall has to come after it. The loops go through one table of names and members, so
 * a new dialog needs a row there to get a folder at all.
 */
#include "ui/dialogs/file_dialogs.h"

#include <QDir>
#include <array>
#include <utility>

#include "ui/pictures/picture_formats.h"
#include "ui/settings/editor_settings.h"
#include "ui/text/translated_texts.h"

namespace picoran {

namespace {

// Each dialog's name in the settings.
constexpr std::array<std::pair<const char*, FileDialogSpec FileDialogs::*>, 8> kNamedDialogs{{
    {"openWork", &FileDialogs::openWorkFile},
    {"saveWork", &FileDialogs::saveWorkFile},
    {"openStage", &FileDialogs::openStageFile},
    {"saveStage", &FileDialogs::saveStageFile},
    {"exportTheme", &FileDialogs::exportTheme},
    {"openTheme", &FileDialogs::openThemeFile},
    {"openBitmap", &FileDialogs::openBitmap},
    {"saveStageSheet", &FileDialogs::saveStageSheet},
}};

}  // namespace

FileDialogs::FileDialogs(TranslatedTexts& texts) {
    // The filters are "caption|patterns|caption|patterns...", their captions
    // in the language shown.
    texts.Keep([this] {
        // Only filters are set in here, so running it again for another language leaves folders
        // and extensions alone. It holds this, so the object must stay where it was built. Opening
        // offers three choices (both kinds, *.wr2, *.wrk), saving only *.wr2.
        openWorkFile.filter =
            tr("作業ファイル(*.wr2;*.wrk)|*.wr2;*.wrk|作業ファイル(*.wr2)|*.wr2|作業ファイル(*."
               "wrk)|*.wrk");
        saveWorkFile.filter = tr("作業ファイル(*.wr2)|*.wr2");
        openStageFile.filter = tr("単体ステージファイル(*.sd2)|*.sd2");
        saveStageFile.filter = tr("単体ステージファイル(*.sd2)|*.sd2");
        exportTheme.filter = tr("テーマファイル(*.bt2)|*.bt2");
        openThemeFile.filter = tr("テーマファイル(*.bt2)|*.bt2");
        openBitmap.filter = PictureFileFilter();
        saveStageSheet.filter = tr("PNG画像(*.png)|*.png");
    });
    openWorkFile.defaultExt = QStringLiteral("wr2");
    saveWorkFile.defaultExt = QStringLiteral("wr2");
    saveWorkFile.overwritePrompt = true;
    openStageFile.defaultExt = QStringLiteral("sd2");
    saveStageFile.defaultExt = QStringLiteral("sd2");
    saveStageFile.overwritePrompt = true;
    exportTheme.defaultExt = QStringLiteral("bt2");
    exportTheme.overwritePrompt = true;
    openThemeFile.defaultExt = QStringLiteral("bt2");
    saveStageSheet.defaultExt = QStringLiteral("png");
    saveStageSheet.overwritePrompt = true;
    const QString here = QDir::currentPath();
    for (const auto& [name, dialog] : kNamedDialogs) (this->*dialog).initialDir = here;
}

void FileDialogs::Recall(const EditorSettings& settings) {
    for (const auto& [name, dialog] : kNamedDialogs) {
        const QString folder = settings.Folder(QLatin1String(name));
        // An empty answer keeps the folder the constructor set.
        if (!folder.isEmpty()) (this->*dialog).initialDir = folder;
    }
}

// The table's names are the keys in the settings, so renaming one loses its stored folder.
void FileDialogs::Remember(EditorSettings& settings) const {
    for (const auto& [name, dialog] : kNamedDialogs)
        settings.SetFolder(QLatin1String(name), (this->*dialog).initialDir);
}

}  // namespace picoran
