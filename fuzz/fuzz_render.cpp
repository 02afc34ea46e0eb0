// Any bytes as a document. Every cell's look must lie inside its sheet, the BMP
// must decode to the cells' looks pixel for pixel, the PNG must encode, and the
// theme name must give a picture name with none of the characters the cleaner
// replaces.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "model/document.h"
#include "render/bmp_writer.h"
#include "render/picture_name.h"
#include "render/png_writer.h"
#include "render/stage_picture.h"

using picoran::fuzz::Check;

namespace {

using namespace picoran;
using namespace picoran::render;

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t{b[at + 3]} << 24;
}

// The pixels of a 24-bit bottom-up BMP, as any reader of the format finds them.
RgbImage DecodeBmp(const std::vector<std::uint8_t>& bmp) {
    Check(bmp.size() >= 54 && bmp[0] == 'B' && bmp[1] == 'M' && U32At(bmp, 2) == bmp.size());
    Check((bmp[28] | bmp[29] << 8) == 24 && U32At(bmp, 30) == 0);
    const auto offset = U32At(bmp, 10);
    const auto width = static_cast<int>(U32At(bmp, 18));
    const auto height = static_cast<int>(U32At(bmp, 22));
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    Check(width >= 0 && height >= 0 && offset + rowBytes * height == bmp.size());
    RgbImage picture(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* p = bmp.data() + offset + rowBytes * (height - 1 - y);
        for (int x = 0; x < width; ++x, p += 3) picture.Set(x, y, {p[2], p[1], p[0]});
    }
    return picture;
}

const RgbImage& SheetOf(const CellLook& look, const TileSheets& sheets) {
    return look.sheet == SheetKind::Yoko   ? sheets.yoko
           : look.sheet == SheetKind::Tate ? sheets.tate
                                           : sheets.mini;
}

// The picture shows at every cell the fill or the whole 8 x 8 piece of its sheet.
void CheckCells(const StageDocument& doc, int stage, bool debugView, const RgbImage& picture) {
    const TileSheets& sheets = StandardTileSheets();
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            const int kind = doc.Kinds[stage][column][row];
            const CellLook look =
                LookOfCell(doc.Colors[stage][column][row], doc.Shades[stage][column][row], kind,
                           EmptyCellFill(debugView, kind));
            const RgbImage& sheet = SheetOf(look, sheets);
            if (!look.isFill)
                Check(sheet.Contains(look.x, look.y) &&
                      sheet.Contains(look.x + kCellPixels - 1, look.y + kCellPixels - 1));
            for (int i = 0; i < kCellPixels; ++i)
                for (int j = 0; j < kCellPixels; ++j)
                    Check(picture.At(column * kCellPixels + i, row * kCellPixels + j) ==
                          (look.isFill ? look.fill : sheet.At(look.x + i, look.y + j)));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    StageDocument doc{};
    ResetDocument(doc);
    std::memcpy(Bytes(doc), data + 1, std::min(size - 1, kDocumentSize));
    const int stage = data[0] % kStageCount;
    const bool debugView = data[0] & 0x80;

    const RgbImage picture = RenderStage(doc, stage, StandardTileSheets(), debugView);
    const RgbImage decoded = DecodeBmp(EncodeBmp(picture));
    Check(decoded.Width() == kStagePictureSize && decoded.Height() == kStagePictureSize);
    CheckCells(doc, stage, debugView, decoded);
    // Encoding the PNG doubles the time of a run under the sanitizers: one run in four.
    if ((data[0] & 0x60) == 0) Check(!EncodePng(picture).empty());

    const std::string number = std::to_string(stage + 1) + ".bmp";
    const std::string name = StagePictureFileName(ReadName(doc.ThemeName), stage + 1);
    Check(name.ends_with(number));
    for (const char ch : name.substr(0, name.size() - number.size())) {
        const auto byte = static_cast<unsigned char>(ch);
        Check(byte >= 0x20 && byte != 0x7F &&
              std::string_view("/\\:*?\"<>|").find(ch) == std::string_view::npos);
    }
    return 0;
}
