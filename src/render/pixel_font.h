// Text drawn without a font file: the printable ASCII characters as 5 x 7
// pixel glyphs, each pixel a square of the scale; any other character as a
// hollow box of the same size, so that the text keeps its length.
#pragma once

#include <string_view>

#include "render/rgb_image.h"

namespace picoran::render {

// How text is drawn into a picture: by this pixel font, or by the editor's
// fonts, which know every script.
class Lettering {
  public:
    virtual ~Lettering() = default;
    // The height of a line, and the width of a UTF-8 text, in pixels.
    virtual int LineHeight() const = 0;
    virtual int Width(std::string_view utf8) const = 0;
    // Draws the text with its line's top left at (x, y), cut at the picture's edges.
    virtual void Draw(RgbImage& picture, int x, int y, std::string_view utf8, Rgb color) const = 0;
};

class PixelLettering final : public Lettering {
  public:
    explicit PixelLettering(int scale = 1);

    int LineHeight() const override;
    int Width(std::string_view utf8) const override;
    void Draw(RgbImage& picture, int x, int y, std::string_view utf8, Rgb color) const override;

  private:
    int scale_;
};

}  // namespace picoran::render
