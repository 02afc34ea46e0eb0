// The dialogs of the commands: the file dialogs as data, and the windows made
// on first use, each recalling its remembered options when made.
#pragma once

#include "ui/dialogs/dialog_slot.h"
#include "ui/dialogs/file_dialogs.h"

class QWidget;

namespace picoran {

class AboutBox;
class BitmapImportDialog;
class EditorSettings;
class Platform;
class TranslatedTexts;

struct EditorDialogs {
    EditorDialogs(QWidget& window, Platform& platform, const EditorSettings& settings,
                  TranslatedTexts& texts);

    // What the dialogs made so far keep for the next run.
    void Remember(EditorSettings& settings) const;

    FileDialogs files;
    DialogSlot<BitmapImportDialog> bitmap;
    DialogSlot<AboutBox> about;
};

}  // namespace picoran
