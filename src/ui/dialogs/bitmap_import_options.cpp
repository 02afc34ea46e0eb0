// The bitmap conversion's check boxes, as the editor remembers them between runs.
#include "ui/dialogs/bitmap_import_dialog.h"
#include "ui/settings/editor_settings.h"
#include "ui/settings/remembered.h"

namespace picoran {

namespace {

constexpr Remembered<bool> kOverwrite{"bitmap/overwrite", false, AnyBool};
constexpr Remembered<bool> kTransparent{"bitmap/transparent", false, AnyBool};
constexpr Remembered<bool> kOnePoint{"bitmap/onePoint", false, AnyBool};

}  // namespace

void BitmapImportDialog::Recall(const EditorSettings& settings) {
    ImportOptions options;
    options.overwrite = settings.Recall(kOverwrite);
    options.transparent = settings.Recall(kTransparent);
    options.onePoint = settings.Recall(kOnePoint);
    RecallOptions(options);
}

void BitmapImportDialog::Remember(EditorSettings& settings) const {
    const ImportOptions options = Options();
    settings.Remember(kOverwrite, options.overwrite);
    settings.Remember(kTransparent, options.transparent);
    settings.Remember(kOnePoint, options.onePoint);
}

}  // namespace picoran
