/*
 * Lists the tools as constant rows, each with a function that builds its tool for a view. Checks
 * at compile time stop the build when rows and DrawingTool disagree, since callers index by the
 * enum's value.
 */
#include "ui/stage_tool_table.h"

#include <iterator>
#include <string_view>

#include "ui/fill_tool.h"
#include "ui/line_tool.h"
#include "ui/pen_tool.h"
#include "ui/rectangle_tool.h"
#include "ui/select_tool.h"

namespace picoran {

namespace {

// A plain function for each tool class, so that its address can stand in a constant table.
template <class Tool>
std::unique_ptr<StageTool> Make(StageView& view) {
    return std::make_unique<Tool>(view);
}

constexpr StageToolEntry kTools[] = {
    {DrawingTool::Pen, "penToolAction", "ペン(&P)", "クリックやドラッグで1つずつ置きます。",
     Qt::Key_P, Make<PenTool>},
    {DrawingTool::Rectangle, "rectangleToolAction", "矩形(&R)",
     "ドラッグした四角形をブロックで埋めます。Shiftを押して離すと外周だけ。", Qt::Key_R,
     Make<RectangleTool>},
    {DrawingTool::Line, "lineToolAction", "直線(&L)", "ドラッグした直線の上にブロックを置きます。",
     Qt::Key_L, Make<LineTool>},
    {DrawingTool::Fill, "fillToolAction", "塗りつぶし(&F)",
     "クリックした所とつながる同じブロックの範囲を塗りつぶします。", Qt::Key_F, Make<FillTool>},
    {DrawingTool::Select, "selectToolAction", "選択(&S)",
     "ドラッグした範囲を選択します。選択の中をドラッグすると移動します。", Qt::Key_S,
     Make<SelectTool>},
};

static_assert(std::size(kTools) == kDrawingToolCount, "one row per tool");

// The view finds a tool at its value's place; names and keys tell the menu
// items apart.
constexpr bool RowsInOrderAndDistinct() {
    // Row 2 must be Line, whose value is 2. Each row is compared with those before it, which
    // covers every pair once; the string_view makes names compare by their characters, not their
    // addresses.
    for (std::size_t i = 0; i < std::size(kTools); ++i) {
        if (kTools[i].id != static_cast<DrawingTool>(i)) return false;
        if (std::string_view(kTools[i].caption).empty()) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (std::string_view(kTools[i].name) == kTools[j].name ||
                kTools[i].key == kTools[j].key)
                return false;
    }
    return true;
}
static_assert(RowsInOrderAndDistinct());

}  // namespace

std::span<const StageToolEntry> StageTools() { return kTools; }

}  // namespace picoran
