// The conversion dialog's preview: the stage shown as it will be after the
// conversion, drawn as blocks, and the counts of the blocks it places.
#include <QLabel>
#include <QStringList>
#include <memory>

#include "model/block_counts.h"
#include "render/stage_picture.h"
#include "ui/dialogs/bitmap_import_dialog.h"
#include "ui/pictures/picture_view.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/text/translated_texts.h"

namespace picoran {

void BitmapImportDialog::UpdatePreview() {
    if (!previewView_ || updating_ || working_.width == 0) return;
    const PictureConversion conversion = Conversion();
    const ConvertedPicture converted = ConvertPicture(working_, conversion);

    // The stage as it will be, and the blocks placed on a stage of their own.
    auto scratch = std::make_unique<StageDocument>();
    ResetDocument(*scratch);
    RestoreStage(*scratch, 0, stage_);
    PlaceConvertedPicture(*scratch, 0, converted, conversion);
    previewView_->SetPicture(
        ToQImage(render::ScaleNearest(render::RenderStage(*scratch, 0), kPreviewZoom)));

    ResetDocument(*scratch);
    PictureConversion placedAlone = conversion;
    placedAlone.options.import.overwrite = false;
    PlaceConvertedPicture(*scratch, 0, converted, placedAlone);
    const BlockCounts counts = CountBlocks(*scratch, 0);
    int total = 0;
    QStringList byColor;
    for (int color = 0; color < kColorCount; ++color) {
        total += counts.total[color];
        if (counts.total[color] == 0) continue;
        std::string name;
        ColorName(color, name);
        byColor << QStringLiteral("%1 %2")
                       .arg(Translated(kBlockNameTexts, name.c_str()))
                       .arg(counts.total[color]);
    }
    countsLabel_->setText(
        tr("置くブロック: %1 個").arg(total) +
        (byColor.isEmpty() ? QString() : QStringLiteral("\n") + byColor.join(tr("、"))));
    countsLabel_->resize(countsLabel_->width(),
                         countsLabel_->heightForWidth(countsLabel_->width()));
}

}  // namespace picoran
