// Any bytes as a document: every cell code must draw inside the sheets, the
// picture must encode, and the theme name must give a file name without a path.
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/document.h"
#include "render/bmp_writer.h"
#include "render/picture_name.h"
#include "render/png_writer.h"
#include "render/stage_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace picoran;
    if (size == 0) return 0;
    StageDocument doc{};
    ResetDocument(doc);
    std::memcpy(Bytes(doc), data + 1, std::min(size - 1, kDocumentSize));
    const int stage = data[0] % kStageCount;
    const bool debugView = data[0] & 0x80;

    const render::RgbImage picture =
        render::RenderStage(doc, stage, render::StandardTileSheets(), debugView);
    if (render::EncodeBmp(picture).size() != 54 + 192 * 192 * 3) std::abort();
    // Encoding the PNG doubles the time of a run under the sanitizers: one run in four.
    if ((data[0] & 0x60) == 0 && render::EncodePng(picture).empty()) std::abort();

    const std::string name = render::StagePictureFileName(ReadName(doc.ThemeName), stage + 1);
    if (name.find_first_of("/\\") != std::string::npos) std::abort();
    return 0;
}
