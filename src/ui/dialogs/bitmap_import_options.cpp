// The bitmap conversion's options, as the editor remembers them between runs.
#include "ui/dialogs/bitmap_import_dialog.h"
#include "ui/settings/editor_settings.h"
#include "ui/settings/remembered.h"

namespace picoran {

namespace {

// Each entry ties a settings key to a value and the test for it. Recall and Remember share the
// constant, so the key read is the key written.
constexpr Remembered<bool> kOverwrite{"bitmap/overwrite", false, AnyBool};
constexpr Remembered<bool> kTransparent{"bitmap/transparent", false, AnyBool};
constexpr Remembered<bool> kOnePoint{"bitmap/onePoint", false, AnyBool};
// Enum options are kept as their numbers, so reordering PictureSize would change what stored
// settings mean, and a fifth size needs this range widened.
constexpr Remembered<int> kSize{"bitmap/size", 0, IntFrom<0, 3>};
constexpr Remembered<int> kCellsWide{"bitmap/cellsWide", kGridSize, IntFrom<1, kGridSize>};
constexpr Remembered<int> kCellsHigh{"bitmap/cellsHigh", kGridSize, IntFrom<1, kGridSize>};
constexpr Remembered<int> kMatching{"bitmap/matching", 0, IntFrom<0, 1>};
constexpr Remembered<int> kDithering{"bitmap/dithering", 0, IntFrom<0, 2>};
constexpr Remembered<int> kDitherStrength{"bitmap/ditherStrength", 100, IntFrom<0, 100>};
constexpr Remembered<bool> kAlphaEmpty{"bitmap/alphaEmpty", false, AnyBool};
constexpr Remembered<int> kAlphaThreshold{"bitmap/alphaThreshold", 128, IntFrom<1, 255>};
constexpr Remembered<int> kJoin{"bitmap/join", 0, IntFrom<0, 2>};

}  // namespace

// Fills a whole ConversionOptions first and hands it over in one call, so the dialog never holds a
// mixture of old and recalled options. A new option needs a constant above and a line both here
// and in Remember.
void BitmapImportDialog::Recall(const EditorSettings& settings) {
    ConversionOptions options;
    options.import.overwrite = settings.Recall(kOverwrite);
    options.import.transparent = settings.Recall(kTransparent);
    options.import.onePoint = settings.Recall(kOnePoint);
    // The cast itself checks nothing: the range in kSize has to match the enumerators. A stored 3
    // becomes the size numbered 3.
    options.size = static_cast<PictureSize>(settings.Recall(kSize));
    options.cellsWide = settings.Recall(kCellsWide);
    options.cellsHigh = settings.Recall(kCellsHigh);
    options.matching = static_cast<ColorMatching>(settings.Recall(kMatching));
    options.dithering = static_cast<Dithering>(settings.Recall(kDithering));
    options.ditherStrength = settings.Recall(kDitherStrength);
    options.alphaEmpty = settings.Recall(kAlphaEmpty);
    options.alphaThreshold = settings.Recall(kAlphaThreshold);
    options.join = static_cast<BlockJoin>(settings.Recall(kJoin));
    RecallOptions(options);
}

// Options() is read once, so the twelve entries describe the same state. The crop, the start cell
// and the transparent colour are not among them.
void BitmapImportDialog::Remember(EditorSettings& settings) const {
    const ConversionOptions options = Options();
    settings.Remember(kOverwrite, options.import.overwrite);
    settings.Remember(kTransparent, options.import.transparent);
    settings.Remember(kOnePoint, options.import.onePoint);
    settings.Remember(kSize, int(options.size));
    settings.Remember(kCellsWide, options.cellsWide);
    settings.Remember(kCellsHigh, options.cellsHigh);
    settings.Remember(kMatching, int(options.matching));
    settings.Remember(kDithering, int(options.dithering));
    settings.Remember(kDitherStrength, options.ditherStrength);
    settings.Remember(kAlphaEmpty, options.alphaEmpty);
    settings.Remember(kAlphaThreshold, options.alphaThreshold);
    settings.Remember(kJoin, int(options.join));
}

}  // namespace picoran
