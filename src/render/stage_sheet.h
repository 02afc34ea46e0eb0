// A theme on one sheet: the pictures of its stages in a grid, each numbered
// above its picture, under the theme's and the author's names. The editor's
// ファイル → ステージ一覧を画像で保存 and picoran-tool render --sheet both draw
// it here, the editor's texts in its fonts, the tool's in the pixel font.
#pragma once

#include <span>
#include <string>

#include "model/document.h"
#include "render/pixel_font.h"
#include "render/rgb_image.h"

namespace picoran::render {

inline constexpr int kSheetColumns = 4;
inline constexpr int kMaxSheetScale = 16;

struct SheetLayout {
    int columns = kSheetColumns;  // 1..16
    int scale = 1;                // each stage pixel as a square of this side, 1..16
};

// The texts above the grid, UTF-8; an empty one takes no line.
struct SheetTexts {
    std::string theme;
    std::string author;
};

inline constexpr Rgb kSheetBackground{255, 255, 255};
inline constexpr Rgb kSheetText{0, 0, 0};

// Where the picture of the stage at place `index` (0 on) of the sheet lies.
struct SheetPlace {
    int x = 0;
    int y = 0;
};
SheetPlace PicturePlace(int index, const SheetTexts& texts, const SheetLayout& layout,
                        const Lettering& lettering);

// The sheet of the listed stages, in their order, as many rows as they fill;
// each picture is the stage's picture scaled as picoran-tool render scales it,
// its number (the stage's own, from 1) centred above it.
RgbImage RenderSheet(const StageDocument& doc, std::span<const int> stages, const SheetTexts& texts,
                     const SheetLayout& layout, const Lettering& lettering);

}  // namespace picoran::render
