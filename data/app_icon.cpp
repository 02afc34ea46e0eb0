// Draws the application icon at one size and writes it as a PNG: a wall of
// bricks in the editor's block colours over a dark field, a ball and a paddle.
// Usage: picoran-app-icon SIZE OUT.png
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "formats/file_io.h"
#include "render/png_writer.h"
#include "render/rgb_image.h"

namespace {

using picoran::Rgb;
using picoran::render::RgbImage;

constexpr int kGrid = 16;  // the drawing is laid out on a 16 x 16 grid
constexpr Rgb kField{24, 32, 64};
constexpr Rgb kBall{255, 255, 255};
constexpr Rgb kPaddle{200, 200, 216};

struct Brick {
    int x, y, width;
    Rgb color;
};
constexpr Brick kBricks[] = {
    {1, 2, 4, {232, 48, 48}},   {5, 2, 4, {240, 200, 32}},  {9, 2, 4, {48, 200, 72}},
    {13, 2, 2, {48, 160, 240}}, {1, 4, 2, {160, 80, 224}},  {3, 4, 4, {48, 160, 240}},
    {7, 4, 4, {232, 48, 48}},   {11, 4, 4, {240, 200, 32}}, {1, 6, 4, {48, 200, 72}},
    {5, 6, 4, {160, 80, 224}},  {11, 6, 4, {232, 48, 48}},
};

Rgb Shaded(Rgb c, int percent) {
    auto part = [percent](int v) {
        return static_cast<std::uint8_t>(std::min(255, v * percent / 100));
    };
    return {part(c.red), part(c.green), part(c.blue)};
}

// Grid units to pixels at `size`, so that neighbouring shapes meet exactly.
int At(int unit, int size) { return unit * size / kGrid; }

// A block with a lit top and left edge and a dark bottom and right edge, as the
// editor's tiles are drawn; the edges are dropped where they would fill it.
void DrawBlock(RgbImage& icon, int gx, int gy, int gw, int gh, Rgb color) {
    const int size = icon.Width();
    const int x = At(gx, size), y = At(gy, size);
    const int w = At(gx + gw, size) - x, h = At(gy + gh, size) - y;
    const int edge = size / 32;
    icon.FillRect(x, y, w, h, color);
    if (edge == 0 || h <= 2 * edge) return;
    icon.FillRect(x, y, w, edge, Shaded(color, 150));
    icon.FillRect(x, y, edge, h, Shaded(color, 150));
    icon.FillRect(x, y + h - edge, w, edge, Shaded(color, 55));
    icon.FillRect(x + w - edge, y, edge, h, Shaded(color, 55));
}

RgbImage DrawIcon(int size) {
    RgbImage icon(size, size, kField);
    for (const Brick& b : kBricks) DrawBlock(icon, b.x, b.y, b.width, 2, b.color);
    DrawBlock(icon, 9, 10, 2, 2, kBall);
    DrawBlock(icon, 4, 13, 6, 1, kPaddle);
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: picoran-app-icon SIZE OUT.png\n", stderr);
        return 2;
    }
    try {
        const int size = std::stoi(argv[1]);
        if (size < kGrid || size > 1024) throw std::out_of_range("size from 16 to 1024");
        picoran::WriteFileAtomic(argv[2], picoran::render::EncodePng(DrawIcon(size)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picoran-app-icon: %s\n", e.what());
        return 1;
    }
    return 0;
}
