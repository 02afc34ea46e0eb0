// The editor's language in the widget tests. The tests run on the source
// texts (Japanese, no translator) unless they show a language, as the editor
// does, and go back to them after it.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <string>

#include "ui/text/editor_language.h"

namespace picoran::test {

inline void ShowInLanguage(Language language) {
    ASSERT_TRUE(ShowLanguage(language, TranslationFolders(QCoreApplication::applicationDirPath())))
        << "picoran-editor_en.qm is not beside the test program";
}
inline void ShowSourceTexts() {
    ShowLanguage(Language::Japanese, {});
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>(
             QString(), Qt::FindDirectChildrenOnly))
        QCoreApplication::removeTranslator(translator);
}
inline std::string LanguageName(const ::testing::TestParamInfo<Language>& info) {
    return info.param == Language::English ? "English" : "Japanese";
}
inline const auto kBothLanguages = ::testing::Values(Language::Japanese, Language::English);

}  // namespace picoran::test
