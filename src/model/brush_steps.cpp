/*
 * Walks one code of the brush, its colour or its shade, in one direction until it meets a
 * selectable tile. Running off the end gives back the original brush, not the last code tried.
 */
#include "model/brush_steps.h"

namespace picoran {

Brush SteppedBrush(const Brush& brush, BrushStep step) {
    if (brush.IsEraser() || !IsSelectableTile(brush.color, brush.shade)) return {brush.shape, 0, 0};
    const bool byColor = step == BrushStep::PreviousColor || step == BrushStep::NextColor;
    const int direction = step == BrushStep::NextColor || step == BrushStep::NextShade ? 1 : -1;
    // The brightness steps within the one-point shades or within the zero-point ones.
    const int group = brush.shade / kZeroPointShift * kZeroPointShift;
    Brush next = brush;
    for (;;) {
        if (byColor) {
            next.color += direction;
            if (!IsColorCode(next.color)) return brush;
        } else {
            next.shade += direction;
            // Shade 7 has group 5, so it moves within 5..9; a step up from 9 reaches 10 and keeps
            // the brush.
            if (next.shade < group || next.shade >= group + kZeroPointShift) return brush;
        }
        if (IsSelectableTile(next.color, next.shade)) return next;
    }
}

}  // namespace picoran
