#include "model/stage_operation_table.h"

#include <iterator>
#include <string_view>

#include "model/stage_ops.h"
#include "model/translatable.h"

namespace picoran {

namespace {

constexpr StageSubmenu kSubmenus[] = {
    {PICORAN_TRANSLATABLE("StageOperation", "整頓"),
     PICORAN_TRANSLATABLE("StageOperation", "ブロックの整頓。")},
    {PICORAN_TRANSLATABLE("StageOperation", "ポイント"),
     PICORAN_TRANSLATABLE("StageOperation", "ブロックのポイントをまとめて変更。")},
    {PICORAN_TRANSLATABLE("StageOperation", "ミラー"),
     PICORAN_TRANSLATABLE("StageOperation", "鏡写しにブロックを配置。")},
    {PICORAN_TRANSLATABLE("StageOperation", "反転"),
     PICORAN_TRANSLATABLE("StageOperation", "反転させてブロックを配置。")},
    {PICORAN_TRANSLATABLE("StageOperation", "位置"),
     PICORAN_TRANSLATABLE("StageOperation", "ブロックの位置をまとめて変更する。")},
};

using enum StageSubmenuIndex;

// The name is spelled from the function itself so the two cannot drift apart.
#define PICORAN_OPERATION(function) function, #function

constexpr StageOperationEntry kOperations[] = {
    {PICORAN_OPERATION(TidyIntoYoko), Tidy,
     PICORAN_TRANSLATABLE("StageOperation", "横ブロック(&H)"),
     PICORAN_TRANSLATABLE("StageOperation",
                          "横に同色、同じ明るさのミニブロックがあったら、横長ブロックにまとめる。"),
     "Ctrl+H", PICORAN_TRANSLATABLE("UndoStep", "横ブロックに整頓")},
    {PICORAN_OPERATION(TidyIntoTate), Tidy,
     PICORAN_TRANSLATABLE("StageOperation", "縦ブロック(&V)"),
     PICORAN_TRANSLATABLE("StageOperation",
                          "縦に同色、同じ明るさのミニブロックがあったら、縦長ブロックにまとめる。"),
     "Ctrl+V", PICORAN_TRANSLATABLE("UndoStep", "縦ブロックに整頓")},
    {PICORAN_OPERATION(MakeAllMini), Tidy,
     PICORAN_TRANSLATABLE("StageOperation", "ミニブロック(&M)"),
     PICORAN_TRANSLATABLE("StageOperation", "全てのブロックをミニブロックにする。"), "Ctrl+M",
     PICORAN_TRANSLATABLE("UndoStep", "ミニブロック化")},
    {PICORAN_OPERATION(SetAllZeroPoint), Points,
     PICORAN_TRANSLATABLE("StageOperation", "すべて0にする"),
     PICORAN_TRANSLATABLE("StageOperation", "すべて0ポイントブロックにする。"), "",
     PICORAN_TRANSLATABLE("UndoStep", "すべて0ポイント")},
    {PICORAN_OPERATION(SetAllOnePoint), Points,
     PICORAN_TRANSLATABLE("StageOperation", "すべて1にする"),
     PICORAN_TRANSLATABLE("StageOperation", "すべて1ポイントブロックにする。"), "",
     PICORAN_TRANSLATABLE("UndoStep", "すべて1ポイント")},
    {PICORAN_OPERATION(MirrorTopToBottom), Mirror,
     PICORAN_TRANSLATABLE("StageOperation", "上を下に(&T)"),
     PICORAN_TRANSLATABLE("StageOperation", "中心から上部分を下側に鏡写しにする。"), "",
     PICORAN_TRANSLATABLE("UndoStep", "ミラー（上を下に）")},
    {PICORAN_OPERATION(MirrorBottomToTop), Mirror,
     PICORAN_TRANSLATABLE("StageOperation", "下を上に(&B)"),
     PICORAN_TRANSLATABLE("StageOperation", "中心から下部分を上側に鏡写しにする。"), "",
     PICORAN_TRANSLATABLE("UndoStep", "ミラー（下を上に）")},
    {PICORAN_OPERATION(MirrorLeftToRight), Mirror,
     PICORAN_TRANSLATABLE("StageOperation", "左を右に(&L)"),
     PICORAN_TRANSLATABLE("StageOperation", "中心から左部分を右側に鏡写しにする。"), "",
     PICORAN_TRANSLATABLE("UndoStep", "ミラー（左を右に）")},
    {PICORAN_OPERATION(MirrorRightToLeft), Mirror,
     PICORAN_TRANSLATABLE("StageOperation", "右を左に(&R)"),
     PICORAN_TRANSLATABLE("StageOperation", "中心から右部分を左側に鏡写しにする。"), "",
     PICORAN_TRANSLATABLE("UndoStep", "ミラー（右を左に）")},
    {PICORAN_OPERATION(FlipVertical), Flip, PICORAN_TRANSLATABLE("StageOperation", "上下反転(&V)"),
     PICORAN_TRANSLATABLE("StageOperation", "上下を反転させます。"), "",
     PICORAN_TRANSLATABLE("UndoStep", "上下反転")},
    {PICORAN_OPERATION(FlipHorizontal), Flip,
     PICORAN_TRANSLATABLE("StageOperation", "左右反転(&H)"),
     PICORAN_TRANSLATABLE("StageOperation", "左右を反転させます。"), "",
     PICORAN_TRANSLATABLE("UndoStep", "左右反転")},
    {PICORAN_OPERATION(ShiftUp), Position, PICORAN_TRANSLATABLE("StageOperation", "1段上げる"), "",
     "", PICORAN_TRANSLATABLE("UndoStep", "1段上げる")},
    {PICORAN_OPERATION(ShiftDown), Position, PICORAN_TRANSLATABLE("StageOperation", "1段下げる"),
     "", "", PICORAN_TRANSLATABLE("UndoStep", "1段下げる")},
};

#undef PICORAN_OPERATION

// In menu order each submenu's entries come together, so an entry's submenu must
// exist and may never go back to an earlier one; an empty caption would make a
// blank menu item, an empty step name a bare undo item.
constexpr bool EntriesInMenuOrder() {
    int previous = 0;
    for (const StageOperationEntry& entry : kOperations) {
        const int submenu = static_cast<int>(entry.submenu);
        if (submenu < previous || submenu >= std::ssize(kSubmenus)) return false;
        if (std::string_view(entry.caption).empty()) return false;
        if (std::string_view(entry.stepName).empty()) return false;
        previous = submenu;
    }
    return true;
}
static_assert(EntriesInMenuOrder());

constexpr bool NamesUnique() {
    for (std::size_t i = 0; i < std::size(kOperations); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (std::string_view(kOperations[i].name) == kOperations[j].name) return false;
    return true;
}
static_assert(NamesUnique());

}  // namespace

std::span<const StageSubmenu> StageSubmenus() { return kSubmenus; }

std::span<const StageOperationEntry> StageOperations() { return kOperations; }

}  // namespace picoran
