// When this editor started: a file or folder of the editor's own temporary
// names written since may be a running editor's, however it looks.
#pragma once

#include <filesystem>

namespace picoran {

inline const std::filesystem::file_time_type kEditorStarted =
    std::filesystem::file_time_type::clock::now();

}  // namespace picoran
