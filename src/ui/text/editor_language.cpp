#include "ui/text/editor_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/text/translation_file.h"

namespace picoran {

namespace {

Language shownLanguage = Language::Japanese;

// The application's translator of the name, made on first use.
QTranslator* NamedTranslator(const QString& name) {
    QCoreApplication* app = QCoreApplication::instance();
    auto* translator = app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
    if (!translator) {
        translator = new QTranslator(app);
        translator->setObjectName(name);
    }
    return translator;
}

// Only the file of that exact name: no other name is tried in its place.
bool LoadFromFolders(QTranslator* translator, const QString& fileName, const QStringList& folders) {
    for (const QString& folder : folders)
        if (LoadTranslationFile(translator, QDir(folder).filePath(fileName))) return true;
    return false;
}

}  // namespace

Language SystemLanguage() { return LanguageOfUser(QLocale::system().uiLanguages()); }

Language LanguageOfUser(const QStringList& uiLanguages) {
    return !uiLanguages.isEmpty() && QLocale(uiLanguages.first()).language() == QLocale::Japanese
               ? Language::Japanese
               : Language::English;
}

Language LanguageOf(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::Japanese:
            return Language::Japanese;
        case LanguageChoice::English:
            return Language::English;
        case LanguageChoice::System:
            break;
    }
    return SystemLanguage();
}

QStringList TranslationFolders(const QString& programFolder) {
    // PICORAN_TRANSLATIONS_FROM_PROGRAM leads from the installed program's
    // folder to the installed translations (bin to share/picoran/translations).
    return {programFolder,
            QDir::cleanPath(
                QDir(programFolder).filePath(QStringLiteral(PICORAN_TRANSLATIONS_FROM_PROGRAM)))};
}

bool ShowLanguage(Language language, const QStringList& folders) {
    QTranslator* editor = NamedTranslator(QStringLiteral("editorTranslator"));
    QTranslator* qt = NamedTranslator(QStringLiteral("qtTranslator"));
    QCoreApplication::removeTranslator(editor);
    QCoreApplication::removeTranslator(qt);
    if (language == Language::English) {
        // Qt's own texts are English already.
        if (!LoadFromFolders(editor, QStringLiteral("picoran-editor_en.qm"), folders)) {
            ShowLanguage(Language::Japanese, folders);
            return false;
        }
        QCoreApplication::installTranslator(editor);
    } else if (LoadFromFolders(qt, QStringLiteral("qtbase_ja.qm"),
                               {QLibraryInfo::path(QLibraryInfo::TranslationsPath)})) {
        // Qt's Japanese texts where they are installed; its English ones otherwise.
        QCoreApplication::installTranslator(qt);
    }
    shownLanguage = language;
    return true;
}

Language ShownLanguage() { return shownLanguage; }

QString EditorTitle() {
    return QCoreApplication::translate("picoran::MainWindow", "ぴこらんステージエディタ");
}

QLocale ShownLocale() {
    return QLocale(shownLanguage == Language::English ? QLocale::English : QLocale::Japanese);
}

}  // namespace picoran
