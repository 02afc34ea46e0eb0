// What the assistive tools (screen readers, through AT-SPI on Linux) read of
// the editor beyond Qt's own: the menu items' descriptions, the stage view's
// cursor cell and the status bar's panels.
#pragma once

namespace picoran {

// Installs them for every window made from now on; a second call does nothing.
void InstallAccessibleInterfaces();

}  // namespace picoran
