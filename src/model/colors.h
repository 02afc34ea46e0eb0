// The block colour table: the one set of RGB values behind the tile art, the
// empty-cell fills and the colour matching of imported pictures.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace picoran {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr int kBrightnessSteps = 5;  // shades s and s + 5 share a step
inline constexpr int kFaceColorCount = 9;   // colour codes 0..8 have a plain face table

// Face colours of the tiles, [colour code 0..8][brightness step 0..4], dark to bright.
// clang-format off
inline constexpr Rgb kBlockFaces[kFaceColorCount][kBrightnessSteps] = {
    {{128, 0, 0}, {192, 0, 0}, {255, 0, 0}, {255, 128, 128}, {255, 192, 192}},          // red
    {{0, 128, 0}, {0, 192, 0}, {0, 255, 0}, {128, 255, 128}, {192, 255, 192}},          // green
    {{0, 0, 128}, {0, 0, 192}, {0, 0, 255}, {128, 128, 255}, {192, 192, 255}},          // blue
    {{128, 0, 128}, {192, 0, 192}, {255, 0, 255}, {255, 128, 255}, {255, 192, 255}},    // purple
    {{0, 128, 128}, {0, 192, 192}, {0, 255, 255}, {128, 255, 255}, {192, 255, 255}},    // light blue
    {{128, 128, 128}, {160, 160, 160}, {192, 192, 192}, {224, 224, 224}, {255, 255, 255}},  // silver
    {{128, 128, 0}, {192, 192, 0}, {255, 255, 0}, {255, 255, 128}, {255, 255, 192}},    // gold
    {{128, 64, 0}, {192, 96, 0}, {255, 128, 0}, {255, 192, 128}, {255, 224, 192}},      // orange
    {{0, 64, 128}, {0, 96, 192}, {0, 128, 255}, {128, 192, 255}, {192, 224, 255}},      // ultramarine
};
// clang-format on

// Black (colour 9) tiles: shade 0 is a grey one-point block, shades 5..9 near-black
// zero-point blocks; shades 1..4 are unselectable cross tiles.
inline constexpr Rgb kBlackOnePointFace{128, 128, 128};
inline constexpr Rgb kBlackFace{31, 24, 31};
inline constexpr Rgb kCrossTileBackground{255, 255, 255};
inline constexpr Rgb kCrossTileMark{255, 0, 0};

// Pure black, the last colour an imported pixel can match (colour 9, shade 9).
inline constexpr Rgb kImportBlack{0, 0, 0};

// Fill of an empty cell, and in the debug view the fill by the empty cell's kind code.
inline constexpr Rgb kEmptyCellFill{127, 127, 127};
inline constexpr Rgb kDebugEmptyFills[5] = {
    {127, 127, 127},  // ckMini
    {127, 127, 0},    // ckTateTop
    {255, 255, 0},    // ckTateBottom
    {0, 255, 255},    // ckYokoLeft
    {0, 127, 127},    // ckYokoRight
};

// The brightness step 0..4 of a shade code 0..9.
inline constexpr int BrightnessStep(int shade) { return shade % kBrightnessSteps; }

// The face colour of a tile of colour 0..8 and shade 0..9; callers check the codes.
inline constexpr Rgb FaceColor(int color, int shade) {
    return kBlockFaces[color][BrightnessStep(shade)];
}

}  // namespace picoran
