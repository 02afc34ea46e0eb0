#include <array>

#include "model/document.h"

namespace picoran {

namespace {
constexpr std::array<const char*, kColorCount> kColorNames = {"赤", "緑", "青", "紫",   "水色",
                                                              "銀", "金", "橙", "群青", "黒"};
constexpr std::array<const char*, kShadeCount> kShadeNames = {
    "暗い",     "やや暗い",     "普通",     "やや明るい",     "明るい",
    "暗い(0p)", "やや暗い(0p)", "普通(0p)", "やや明るい(0p)", "明るい(0p)"};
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
