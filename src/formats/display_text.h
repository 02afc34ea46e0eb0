// Text read from a file, made safe to show: a name in a crafted file must not
// move the cursor, ring the bell or send escape sequences to a terminal, nor
// break a message into lines.
#pragma once

#include <string>
#include <string_view>

namespace picoran {

// The UTF-8 text with each control character written out: C0 controls and DEL
// as "\x1b", C1 controls (U+0080..U+009F) as "\u009b". Everything else,
// invalid UTF-8 included, stays as it is.
std::string EscapeControlCharacters(std::string_view utf8);

}  // namespace picoran
