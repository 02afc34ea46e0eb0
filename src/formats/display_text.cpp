/*
 * Copies text byte by byte, replacing control characters with printable escapes.
 */
#include "formats/display_text.h"

#include <cstdio>

namespace picoran {

std::string EscapeControlCharacters(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    char escaped[8];
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        if (byte < 0x20 || byte == 0x7F) {
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            std::snprintf(escaped, sizeof escaped, "\\u%04x", next);
            text += escaped;
            ++i;
        } else {
            text += utf8[i];
        }
    }
    return text;
}

}  // namespace picoran
