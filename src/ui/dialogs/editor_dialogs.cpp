/*
 * Sets up the file dialogs at once but only hands the two windows' makers to their slots, so the
 * settings, held by reference, must still exist at first use.
 */
#include "ui/dialogs/editor_dialogs.h"

#include "ui/dialogs/about_box.h"
#include "ui/dialogs/bitmap_import_dialog.h"

namespace picoran {

EditorDialogs::EditorDialogs(QWidget& window, Platform& platform, const EditorSettings& settings,
                             TranslatedTexts& texts)
    : files(texts),
      bitmap([&window, &platform, &settings] {
          auto* dialog = new BitmapImportDialog(platform, &window);
          dialog->Recall(settings);
          return dialog;
      }),
      about([&window] { return new AboutBox(&window); }) {
    files.Recall(settings);
}

void EditorDialogs::Remember(EditorSettings& settings) const {
    files.Remember(settings);
    // A dialog never made is skipped, which leaves its stored options as they were.
    if (const BitmapImportDialog* dialog = bitmap.IfMade()) dialog->Remember(settings);
}

}  // namespace picoran
