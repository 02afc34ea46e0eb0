// The editor's command-line usage in the user's language, which --help prints
// before any window is made (without a display) and a wrong argument after.
#pragma once

#include <QString>

namespace picoran {

// The usage in the language shown.
QString EditorUsage();

// The usage in the user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as the
// editor chooses its language), its translation looked for as the editor looks
// for it; the application need not be a graphical one.
QString EditorUsageInUserLanguage();

}  // namespace picoran
