// Text drawn into the core's pictures by the editor's fonts, which know every
// script: the editor's stage sheet names its theme and author as the user
// wrote them.
#pragma once

#include <QFont>

#include "render/pixel_font.h"

namespace picoran {

class QtLettering final : public render::Lettering {
  public:
    // The editor's font, its characters about 12 pixels high at scale 1.
    explicit QtLettering(int scale);

    int LineHeight() const override;
    int Width(std::string_view utf8) const override;
    void Draw(render::RgbImage& picture, int x, int y, std::string_view utf8,
              Rgb color) const override;

  private:
    QFont font_;
};

}  // namespace picoran
