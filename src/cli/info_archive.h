// The info command's description of an archive: its members, their sizes and
// how well each is compressed.
#pragma once

#include <filesystem>

namespace picoran::cli {

// Exit status: kExitFailure when a member is damaged.
int InfoArchive(const std::filesystem::path& path);

}  // namespace picoran::cli
