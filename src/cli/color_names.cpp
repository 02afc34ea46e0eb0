/*
 * Maps a colour code to its English name; the code is the index into the table, so the table's
 * order must follow the codes.
 */
#include "cli/color_names.h"

#include <array>

#include "model/document.h"

namespace picoran::cli {

namespace {
constexpr std::array<std::string_view, kColorCount> kNames = {
    "Red",    "Green", "Blue",   "Purple",      "Light blue",
    "Silver", "Gold",  "Orange", "Ultramarine", "Black"};
}  // namespace

std::string_view ColorNameInOutput(int color) {
    return IsColorCode(color) ? kNames[static_cast<std::size_t>(color)] : "----";
}

}  // namespace picoran::cli
