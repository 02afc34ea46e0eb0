/*
 * Checks a table of single brush steps, each giving a starting brush, the step and the brush that
 * SteppedBrush must return. A brush is listed as shape, colour and shade; a step with nowhere to
 * go returns it unchanged.
 */
#include "model/brush_steps.h"

#include <gtest/gtest.h>

namespace picoran {
namespace {

struct StepCase {
    const char* what;
    Brush from;
    BrushStep step;
    Brush to;
};

TEST(BrushSteps, FollowThePalettesOrderAndStopAtItsEnds) {
    // Shades form two separate runs, 0 to 4 and 5 to 9, so 4 has no brighter neighbour and 5 no
    // darker one. Black lacks shades 1 to 4, which is why it stays at 0.
    const StepCase cases[] = {
        {"next colour", {shYoko, 0, 2}, BrushStep::NextColor, {shYoko, 1, 2}},
        {"previous colour", {shTate, 5, 7}, BrushStep::PreviousColor, {shTate, 4, 7}},
        {"first colour stays", {shMini, 0, 0}, BrushStep::PreviousColor, {shMini, 0, 0}},
        {"last colour stays", {shMini, kBlack, 0}, BrushStep::NextColor, {shMini, kBlack, 0}},
        {"black has no shade 2", {shYoko, 8, 2}, BrushStep::NextColor, {shYoko, 8, 2}},
        {"black's shade 0", {shYoko, 8, 0}, BrushStep::NextColor, {shYoko, kBlack, 0}},
        {"brighter", {shYoko, 3, 1}, BrushStep::NextShade, {shYoko, 3, 2}},
        {"darker", {shYoko, 3, 1}, BrushStep::PreviousShade, {shYoko, 3, 0}},
        {"brightest one-point stays", {shYoko, 3, 4}, BrushStep::NextShade, {shYoko, 3, 4}},
        {"darkest zero-point stays", {shYoko, 3, 5}, BrushStep::PreviousShade, {shYoko, 3, 5}},
        {"zero-point brighter", {shYoko, 3, 5}, BrushStep::NextShade, {shYoko, 3, 6}},
        {"black passes over the missing shades",
         {shMini, kBlack, 0},
         BrushStep::NextShade,
         {shMini, kBlack, 0}},
        {"from the eraser", {shTate, NoColor, -1}, BrushStep::NextColor, {shTate, 0, 0}},
    };
    for (const StepCase& c : cases) EXPECT_EQ(SteppedBrush(c.from, c.step), c.to) << c.what;
}

}  // namespace
}  // namespace picoran
