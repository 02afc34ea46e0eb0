// The stage view's drawing tools in one table, which the ツール menu and the
// view both loop over: a tool is one class, one value here and one row.
#pragma once

#include <qnamespace.h>

#include <memory>
#include <span>

namespace picoran {

class StageTool;
class StageView;

// The context in which the tools' texts are translated.
inline constexpr const char* kStageToolTexts = "StageTool";

// In menu order.
enum class DrawingTool { Pen, Rectangle, Line, Fill, Select, Ellipse, Gradient, Text };
inline constexpr int kDrawingToolCount = 8;

struct StageToolEntry {
    DrawingTool id;
    const char* name;     // the menu item's objectName, e.g. "penToolAction"
    const char* caption;  // source text, e.g. "ペン(&P)"
    const char* hint;     // source text, for the status bar
    Qt::Key key;          // the single key that chooses the tool
    std::unique_ptr<StageTool> (*make)(StageView& view);
    // Whether the tool can be used here (null: always), and why not, which
    // its disabled menu item shows after its caption when it cannot.
    bool (*usable)();
    const char* unusableHint;
};

// Every tool, in the order of DrawingTool.
std::span<const StageToolEntry> StageTools();

}  // namespace picoran
