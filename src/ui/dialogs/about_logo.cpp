/*
 * Paints the logo into a plain pixel image and turns it into a QImage at the very end. Each layer
 * writes over the one before, so the order of the steps is the stacking order: sky gradient,
 * letters, bricks, ball and paddle, and the frame last. The letters come from bit patterns, the
 * bricks from the shared tile sheet.
 */
#include "ui/dialogs/about_logo.h"

#include <array>
#include <cstdint>

#include "model/colors.h"
#include "render/rgb_image.h"
#include "render/tile_sheets.h"
#include "ui/pictures/rgb_picture.h"

namespace picoran {

namespace {

using render::RgbImage;

constexpr int kGlyphColumns = 4;
constexpr int kGlyphRows = 5;
constexpr int kDot = 3;  // a glyph dot is a small bevelled block of 3 x 3 pixels
constexpr int kLetterGap = 3;
constexpr int kLettersTop = 20;
constexpr int kBricksTop = 42;
constexpr int kBrickShade = 2;  // the brightest one-point step
constexpr Rgb kSkyTop{12, 12, 40};
constexpr Rgb kSkyBottom{36, 36, 96};
constexpr Rgb kFrame{96, 96, 160};
constexpr Rgb kBall{255, 255, 255};
constexpr Rgb kPaddle{192, 192, 192};

// "PICORAN", a row of four dots per glyph line, the leftmost dot in the high bit.
constexpr std::array<std::array<std::uint8_t, kGlyphRows>, 7> kLetters = {{
    {0b1110, 0b1001, 0b1110, 0b1000, 0b1000},  // P
    {0b1110, 0b0100, 0b0100, 0b0100, 0b1110},  // I
    {0b0111, 0b1000, 0b1000, 0b1000, 0b0111},  // C
    {0b0110, 0b1001, 0b1001, 0b1001, 0b0110},  // O
    {0b1110, 0b1001, 0b1110, 0b1010, 0b1001},  // R
    {0b0110, 0b1001, 0b1111, 0b1001, 0b1001},  // A
    {0b1001, 0b1101, 0b1011, 0b1001, 0b1001},  // N
}};

// The difference is taken as an int, so a channel may also fall from a to b. With step below steps
// the end value is not reached: red from 12 to 36 at row 62 of 63 gives 12 + 24 * 62 / 63 = 35.
std::uint8_t Blend(std::uint8_t a, std::uint8_t b, int step, int steps) {
    return static_cast<std::uint8_t>(a + (b - a) * step / steps);
}

// The shadow at half brightness goes over the face's bottom row and right column, which leaves 2 x
// 2 pixels of the full colour.
void DrawDot(RgbImage& logo, int x, int y, Rgb face) {
    logo.FillRect(x, y, kDot, kDot, face);
    const Rgb shadow{static_cast<std::uint8_t>(face.red / 2),
                     static_cast<std::uint8_t>(face.green / 2),
                     static_cast<std::uint8_t>(face.blue / 2)};
    logo.FillRect(x, y + kDot - 1, kDot, 1, shadow);
    logo.FillRect(x + kDot - 1, y, 1, kDot, shadow);
}

}  // namespace

QImage DrawAboutLogo() {
    RgbImage logo(kLogoWidth, kLogoHeight);
    for (int y = 0; y < kLogoHeight; ++y)
        logo.FillRect(0, y, kLogoWidth, 1,
                      Rgb{Blend(kSkyTop.red, kSkyBottom.red, y, kLogoHeight),
                          Blend(kSkyTop.green, kSkyBottom.green, y, kLogoHeight),
                          Blend(kSkyTop.blue, kSkyBottom.blue, y, kLogoHeight)});

    const int letterWidth = kGlyphColumns * kDot;
    // The gap after the last letter is taken off: 7 * (12 + 3) - 3 = 102, so the word starts at
    // (136 - 102) / 2 = 17.
    const int lettersWidth =
        static_cast<int>(kLetters.size()) * (letterWidth + kLetterGap) - kLetterGap;
    int left = (kLogoWidth - lettersWidth) / 2;
    int color = 0;
    for (const auto& glyph : kLetters) {
        const Rgb face = FaceColor(color++, kBrickShade);
        // Column 0 tests the highest of the four bits, so 0b1110 draws columns 0 to 2.
        for (int row = 0; row < kGlyphRows; ++row)
            for (int column = 0; column < kGlyphColumns; ++column)
                if (glyph[row] & (1 << (kGlyphColumns - 1 - column)))
                    DrawDot(logo, left + column * kDot, kLettersTop + row * kDot, face);
        left += letterWidth + kLetterGap;
    }

    // A row of horizontal blocks, one of each colour, cut from the real tile sheet.
    const RgbImage& yoko = render::StandardTileSheets().yoko;
    const int brick = render::kLongTileEdge;
    // Only whole bricks are drawn; the pixels left over are split between both sides.
    const int bricks = kLogoWidth / brick;
    const int bricksLeft = (kLogoWidth - bricks * brick) / 2;
    for (int i = 0; i < bricks; ++i)
        render::CopyRect(yoko, (i % kFaceColorCount) * brick, kBrickShade * render::kCellPixels,
                         logo, bricksLeft + i * brick, kBricksTop, brick, render::kCellPixels);

    logo.FillRect(84, 53, 3, 3, kBall);
    logo.FillRect(56, 59, 24, 2, kPaddle);

    // Drawn after the gradient, which fills the full width and height and would cover the border.
    logo.FillRect(0, 0, kLogoWidth, 1, kFrame);
    logo.FillRect(0, kLogoHeight - 1, kLogoWidth, 1, kFrame);
    logo.FillRect(0, 0, 1, kLogoHeight, kFrame);
    logo.FillRect(kLogoWidth - 1, 0, 1, kLogoHeight, kFrame);
    return ToQImage(logo);
}

}  // namespace picoran
