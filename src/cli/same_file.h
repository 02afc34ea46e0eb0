// The check that keeps a command from writing its output over one of its inputs.
#pragma once

#include <filesystem>

namespace picoran::cli {

// Throws CommandError when `output` exists and is the same file (same device
// and inode) as `input`, under whatever name.
void RefuseOutputOverInput(const std::filesystem::path& output, const std::filesystem::path& input);

}  // namespace picoran::cli
