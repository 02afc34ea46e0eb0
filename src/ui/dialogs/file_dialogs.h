// The file commands' dialogs as plain data for the platform layer: each one's
// filter (in the language shown), default extension, folder and file name.
// The folders are remembered between runs.
#pragma once

#include <QCoreApplication>

#include "ui/platform/platform.h"

namespace picoran {

class EditorSettings;
class TranslatedTexts;

struct FileDialogs {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    // The folders start where the editor started.
    explicit FileDialogs(TranslatedTexts& texts);

    void Recall(const EditorSettings& settings);
    void Remember(EditorSettings& settings) const;

    FileDialogSpec openWorkFile;
    FileDialogSpec saveWorkFile;
    FileDialogSpec openStageFile;
    FileDialogSpec saveStageFile;
    FileDialogSpec exportTheme;
    FileDialogSpec openThemeFile;
    FileDialogSpec openBitmap;
    FileDialogSpec saveStageSheet;
};

}  // namespace picoran
