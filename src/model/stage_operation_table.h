// The whole-stage operations as the editor's 編集 menu offers them, in one table
// that the window, the tests and the fuzz target all read.
#pragma once

#include <span>

#include "model/cell_written.h"
#include "model/document.h"

namespace picoran {

// A whole-stage operation: rewrites one stage in place, reporting each cell it writes.
using StageOperation = void (*)(StageDocument& doc, int stage, const CellWritten& written);

// A submenu of the editor's 編集 menu that holds stage operations.
struct StageSubmenu {
    const char* caption;  // UTF-8, e.g. "整頓"
    const char* hint;     // UTF-8 status hint, e.g. "ブロックの整頓。"
};

// The place of a submenu in StageSubmenus().
enum class StageSubmenuIndex { Tidy, Points, Mirror, Flip, Position };

struct StageOperationEntry {
    StageOperation apply;
    const char* name;  // the operation's name in code, e.g. "MirrorBottomToTop"
    StageSubmenuIndex submenu;
    const char* caption;   // UTF-8 menu caption, e.g. "下を上に(&B)"
    const char* hint;      // UTF-8 status hint; "" for none
    const char* shortcut;  // portable key text as QKeySequence reads it, e.g. "Ctrl+H"; "" for none
    const char*
        stepName;  // UTF-8 short name of the step in the undo history, e.g. "ミラー（下を上に）"
};

// 整頓, ポイント, ミラー, 反転, 位置, in menu order.
std::span<const StageSubmenu> StageSubmenus();
// Every operation of those submenus, in menu order.
std::span<const StageOperationEntry> StageOperations();

}  // namespace picoran
