#include "formats/display_text.h"

#include <gtest/gtest.h>

namespace picoran {
namespace {

TEST(DisplayText, ControlCharactersAreWrittenOut) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain name", "plain name"},
        {"\xE3\x81\xB4\xE3\x81\x93", "\xE3\x81\xB4\xE3\x81\x93"},  // "ぴこ" stays
        {"\x1B]0;title\x07", "\\x1b]0;title\\x07"},
        {"a\rb\nc\td", "a\\x0db\\x0ac\\x09d"},
        {std::string("z\0z", 3), "z\\x00z"},
        {"\x7F", "\\x7f"},
        {"\xC2\x9B"
         "31m",
         "\\u009b31m"},            // C1 CSI in UTF-8
        {"\xC2\xA0", "\xC2\xA0"},  // no-break space is no control
        {"\xFF\xC2", "\xFF\xC2"},  // invalid bytes stay
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(EscapeControlCharacters(text), shown);
}

}  // namespace
}  // namespace picoran
