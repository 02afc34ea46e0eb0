// The colours' names in the tool's output, which is English in every locale,
// as the editor's English translation names them.
#pragma once

#include <string_view>

namespace picoran::cli {

// The name of a colour code 0..9; "----" for any other.
std::string_view ColorNameInOutput(int color);

}  // namespace picoran::cli
