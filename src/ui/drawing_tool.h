// The drawing tools of the stage view's left button, chosen in the ツール menu.
#pragma once

namespace picoran {

enum class DrawingTool {
    Pen,        // places, erases or changes points cell by cell as the mouse moves
    Rectangle,  // fills the dragged rectangle, or with Shift only its outline
    Line,       // places along the dragged line
    Fill,       // fills the connected area of like blocks under the click
    Select,     // chooses a rectangle of cells to cut, copy, delete or move
};
inline constexpr int kDrawingToolCount = 5;

}  // namespace picoran
