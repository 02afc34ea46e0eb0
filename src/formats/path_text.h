// File names as UTF-8 text, the form in which the programs take them from
// their arguments and show them in messages, on every system: on Windows a
// narrow file name would otherwise be read in the ANSI code page, which
// cannot hold every name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace picoran {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string PathUtf8(const std::filesystem::path& path);

}  // namespace picoran
