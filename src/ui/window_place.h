// Placing a window in the middle of the screen it is on.
#pragma once

class QWidget;

namespace picoran {

void CenterOnScreen(QWidget* window);

}  // namespace picoran
