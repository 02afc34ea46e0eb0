#include "model/stage_operation_table.h"

#include <iterator>
#include <string_view>

#include "model/stage_ops.h"

namespace picoran {

namespace {

constexpr StageSubmenu kSubmenus[] = {
    {"整頓", "ブロックの整頓。"},
    {"ポイント", "ブロックのポイントをまとめて変更。"},
    {"ミラー", "鏡写しにブロックを配置。"},
    {"反転", "反転させてブロックを配置。"},
    {"位置", "ブロックの位置をまとめて変更する。"},
};

using enum StageSubmenuIndex;

// The name is spelled from the function itself so the two cannot drift apart.
#define PICORAN_OPERATION(function) function, #function

constexpr StageOperationEntry kOperations[] = {
    {PICORAN_OPERATION(TidyIntoYoko), Tidy, "横ブロック(&H)",
     "横に同色、同じ明るさのミニブロックがあったら、横長ブロックにまとめる。", "Ctrl+H",
     "横ブロックに整頓"},
    {PICORAN_OPERATION(TidyIntoTate), Tidy, "縦ブロック(&V)",
     "縦に同色、同じ明るさのミニブロックがあったら、縦長ブロックにまとめる。", "Ctrl+V",
     "縦ブロックに整頓"},
    {PICORAN_OPERATION(MakeAllMini), Tidy, "ミニブロック(&M)",
     "全てのブロックをミニブロックにする。", "Ctrl+M", "ミニブロック化"},
    {PICORAN_OPERATION(SetAllZeroPoint), Points, "すべて0にする", "すべて0ポイントブロックにする。",
     "", "すべて0ポイント"},
    {PICORAN_OPERATION(SetAllOnePoint), Points, "すべて1にする", "すべて1ポイントブロックにする。",
     "", "すべて1ポイント"},
    {PICORAN_OPERATION(MirrorTopToBottom), Mirror, "上を下に(&T)",
     "中心から上部分を下側に鏡写しにする。", "", "ミラー（上を下に）"},
    {PICORAN_OPERATION(MirrorBottomToTop), Mirror, "下を上に(&B)",
     "中心から下部分を上側に鏡写しにする。", "", "ミラー（下を上に）"},
    {PICORAN_OPERATION(MirrorLeftToRight), Mirror, "左を右に(&L)",
     "中心から左部分を右側に鏡写しにする。", "", "ミラー（左を右に）"},
    {PICORAN_OPERATION(MirrorRightToLeft), Mirror, "右を左に(&R)",
     "中心から右部分を左側に鏡写しにする。", "", "ミラー（右を左に）"},
    {PICORAN_OPERATION(FlipVertical), Flip, "上下反転(&V)", "上下を反転させます。", "", "上下反転"},
    {PICORAN_OPERATION(FlipHorizontal), Flip, "左右反転(&H)", "左右を反転させます。", "",
     "左右反転"},
    {PICORAN_OPERATION(ShiftUp), Position, "1段上げる", "", "", "1段上げる"},
    {PICORAN_OPERATION(ShiftDown), Position, "1段下げる", "", "", "1段下げる"},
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
