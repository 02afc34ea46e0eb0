// The editor's logo in the About box, drawn by code: the program's name in
// block letters above a row of blocks from the horizontal tile sheet.
#pragma once

#include <QImage>

namespace picoran {

inline constexpr int kLogoWidth = 136;
inline constexpr int kLogoHeight = 63;

QImage DrawAboutLogo();

}  // namespace picoran
