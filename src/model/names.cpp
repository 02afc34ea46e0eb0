/*
 * Looks up the name of a colour or shade code in tables indexed by that code. Both lookups give
 * dashes for -1, the value of an empty cell, and leave the text alone for other codes outside the
 * table, so the caller decides beforehand what it holds then.
 */
#include <array>

#include "model/document.h"
#include "model/translatable.h"

namespace picoran {

namespace {
// The order is the code order, so 黒 stands at 9, kBlack. An entry left out would be a null
// pointer, which must not be assigned to a std::string.
constexpr std::array<const char*, kColorCount> kColorNames = {
    PICORAN_TRANSLATABLE("BlockName", "赤"),   PICORAN_TRANSLATABLE("BlockName", "緑"),
    PICORAN_TRANSLATABLE("BlockName", "青"),   PICORAN_TRANSLATABLE("BlockName", "紫"),
    PICORAN_TRANSLATABLE("BlockName", "水色"), PICORAN_TRANSLATABLE("BlockName", "銀"),
    PICORAN_TRANSLATABLE("BlockName", "金"),   PICORAN_TRANSLATABLE("BlockName", "橙"),
    PICORAN_TRANSLATABLE("BlockName", "群青"), PICORAN_TRANSLATABLE("BlockName", "黒")};
// Entries 5..9 repeat 0..4 with (0p), in step with kZeroPointShift: code 7 gives 普通(0p).
constexpr std::array<const char*, kShadeCount> kShadeNames = {
    PICORAN_TRANSLATABLE("BlockName", "暗い"),
    PICORAN_TRANSLATABLE("BlockName", "やや暗い"),
    PICORAN_TRANSLATABLE("BlockName", "普通"),
    PICORAN_TRANSLATABLE("BlockName", "やや明るい"),
    PICORAN_TRANSLATABLE("BlockName", "明るい"),
    PICORAN_TRANSLATABLE("BlockName", "暗い(0p)"),
    PICORAN_TRANSLATABLE("BlockName", "やや暗い(0p)"),
    PICORAN_TRANSLATABLE("BlockName", "普通(0p)"),
    PICORAN_TRANSLATABLE("BlockName", "やや明るい(0p)"),
    PICORAN_TRANSLATABLE("BlockName", "明るい(0p)")};
constexpr const char* kNoneName = "----";
}  // namespace

void ColorName(std::int32_t code, std::string& text) {
    if (code == -1)
        text = kNoneName;
    else if (IsColorCode(code))
        text = kColorNames[static_cast<std::size_t>(code)];
}

void ShadeName(std::int32_t code, std::string& text) {
    if (code == -1)
        text = kNoneName;
    else if (IsShadeCode(code))
        text = kShadeNames[static_cast<std::size_t>(code)];
}

}  // namespace picoran
