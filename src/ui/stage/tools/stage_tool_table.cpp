/*
 * Holds the fixed table of drawing tools: for each its id, action name, texts, shortcut key and a
 * function that builds it. StageTools hands the table out as a span. Checks at compile time keep
 * the rows complete, in the order of DrawingTool and distinct, so a row can be found by its tool's
 * value as index.
 */
#include "ui/stage/tools/stage_tool_table.h"

#include <QtGlobal>
#include <iterator>
#include <string_view>

#include "ui/stage/tools/ellipse_tool.h"
#include "ui/stage/tools/fill_tool.h"
#include "ui/stage/tools/gradient_tool.h"
#include "ui/stage/tools/line_tool.h"
#include "ui/stage/tools/pen_tool.h"
#include "ui/stage/tools/rectangle_tool.h"
#include "ui/stage/tools/select_tool.h"
#include "ui/stage/tools/text_tool.h"
#include "ui/text/block_font.h"

namespace picoran {

namespace {

// Each instance is a plain function with the same signature, so a constexpr row can hold it as a
// pointer and callers need not know the tool's class.
template <class Tool>
std::unique_ptr<StageTool> Make(StageView& view) {
    return std::make_unique<Tool>(view);
}

// QT_TRANSLATE_NOOP only marks a text for translation and leaves it as it is, so whoever shows it
// must translate it in the "StageTool" context. The last two fields are a check and the message
// for when the tool cannot be used. They are set for the text tool, which needs its font, and null
// in the other rows, so test the check before calling it.
constexpr StageToolEntry kTools[] = {
    {DrawingTool::Pen, "penToolAction", QT_TRANSLATE_NOOP("StageTool", "ペン(&P)"),
     QT_TRANSLATE_NOOP("StageTool", "クリックやドラッグで1つずつ置きます。"), Qt::Key_P,
     Make<PenTool>, nullptr, nullptr},
    {DrawingTool::Rectangle, "rectangleToolAction", QT_TRANSLATE_NOOP("StageTool", "矩形(&R)"),
     QT_TRANSLATE_NOOP("StageTool",
                       "ドラッグした四角形をブロックで埋めます。Shiftを押して離すと外周だけ。"),
     Qt::Key_R, Make<RectangleTool>, nullptr, nullptr},
    {DrawingTool::Line, "lineToolAction", QT_TRANSLATE_NOOP("StageTool", "直線(&L)"),
     QT_TRANSLATE_NOOP("StageTool", "ドラッグした直線の上にブロックを置きます。"), Qt::Key_L,
     Make<LineTool>, nullptr, nullptr},
    {DrawingTool::Fill, "fillToolAction", QT_TRANSLATE_NOOP("StageTool", "塗りつぶし(&F)"),
     QT_TRANSLATE_NOOP("StageTool", "クリックした所とつながる同じブロックの範囲を塗りつぶします。"),
     Qt::Key_F, Make<FillTool>, nullptr, nullptr},
    {DrawingTool::Select, "selectToolAction", QT_TRANSLATE_NOOP("StageTool", "選択(&S)"),
     QT_TRANSLATE_NOOP("StageTool",
                       "ドラッグした範囲を選択します。選択の中をドラッグすると移動します。"),
     Qt::Key_S, Make<SelectTool>, nullptr, nullptr},
    {DrawingTool::Ellipse, "ellipseToolAction", QT_TRANSLATE_NOOP("StageTool", "楕円(&E)"),
     QT_TRANSLATE_NOOP(
         "StageTool",
         "ドラッグした四角形に収まる楕円を描きます。Shiftで外周だけ、Ctrlで中心から。"),
     Qt::Key_E, Make<EllipseTool>, nullptr, nullptr},
    {DrawingTool::Gradient, "gradientToolAction",
     QT_TRANSLATE_NOOP("StageTool", "グラデーション(&G)"),
     QT_TRANSLATE_NOOP(
         "StageTool",
         "ドラッグした四角形を始点の明るさから5段階で暗く塗ります。Shiftでつながる範囲。"),
     Qt::Key_G, Make<GradientTool>, nullptr, nullptr},
    {DrawingTool::Text, "textToolAction", QT_TRANSLATE_NOOP("StageTool", "文字(&T)"),
     QT_TRANSLATE_NOOP("StageTool",
                       "クリックした所から8×8ドットの文字をミニブロックで打ち込みます。"),
     Qt::Key_T, Make<TextTool>, BlockFontFound,
     QT_TRANSLATE_NOOP("StageTool", "美咲フォント（fonts-misaki）がないため使えません")},
};

// A tool counted in kDrawingToolCount without a row here, or a row too many, stops the build.
static_assert(std::size(kTools) == kDrawingToolCount, "one row per tool");

// The view finds a tool at its value's place; names and keys tell the menu
// items apart.
constexpr bool RowsInOrderAndDistinct() {
    for (std::size_t i = 0; i < std::size(kTools); ++i) {
        // The row at index 2 must hold the tool whose value is 2; swapping two rows fails here.
        if (kTools[i].id != static_cast<DrawingTool>(i)) return false;
        if (std::string_view(kTools[i].caption).empty()) return false;
        // Comparing with earlier rows only is enough to meet each pair once: row 2 is held against
        // rows 0 and 1. The names are compared as text through string_view, not as pointers.
        for (std::size_t j = 0; j < i; ++j)
            if (std::string_view(kTools[i].name) == kTools[j].name ||
                kTools[i].key == kTools[j].key)
                return false;
    }
    return true;
}
static_assert(RowsInOrderAndDistinct());

}  // namespace

// The span points at a table with static storage, so it stays valid for the whole run.
std::span<const StageToolEntry> StageTools() { return kTools; }

}  // namespace picoran
