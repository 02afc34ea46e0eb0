#include "formats/path_text.h"

namespace picoran {

// On POSIX systems these copy the bytes, so a name that is not UTF-8 passes
// through unchanged; on Windows they convert between UTF-8 and UTF-16.
std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace picoran
