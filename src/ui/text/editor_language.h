// The language the editor shows: Japanese, its texts' own, or English. It
// follows the user's settings as Qt reads them unless 表示 → 言語 chose one;
// Qt's own texts (file dialogs, standard buttons) follow it too.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace picoran {

enum class Language { Japanese, English };
// The choice of the 表示 → 言語 menu, as the settings keep it; System follows
// the user's settings.
enum class LanguageChoice { System, Japanese, English };

// Japanese for a user whose first language (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as Qt reads them) is Japanese; English for any other.
Language SystemLanguage();
// The same for the user's languages as QLocale::uiLanguages lists them, first first.
Language LanguageOfUser(const QStringList& uiLanguages);
Language LanguageOf(LanguageChoice choice);

// Where the editor's translations are looked for: beside the program (so in
// the build tree), then in the translations folder of the installation the
// program belongs to.
QStringList TranslationFolders(const QString& programFolder);

// Shows the editor's texts and Qt's own in the language from now on; each
// window hears of it by its LanguageChange event. False when the English
// translation is in none of the folders: the editor stays Japanese.
bool ShowLanguage(Language language, const QStringList& folders);
Language ShownLanguage();
// The editor's name in the language shown: the title of its windows and
// its messages.
QString EditorTitle();

// The locale of the language shown, by which the help command picks the manual.
QLocale ShownLocale();

}  // namespace picoran
