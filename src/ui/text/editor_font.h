// The windows' font: the game's Japanese Windows font where present, else the
// Japanese sans-serif font that the setup installs, at 12 pixels.
#pragma once

#include <QFont>

namespace picoran {

QFont EditorFont();

}  // namespace picoran
