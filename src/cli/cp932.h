// Code page 932 (the Japanese Windows form of Shift_JIS) to UTF-8 for output.
#pragma once

#include <string>
#include <string_view>

namespace picoran::cli {

// Bytes that are not valid code page 932 become U+FFFD.
std::string Cp932ToUtf8(std::string_view bytes);

}  // namespace picoran::cli
