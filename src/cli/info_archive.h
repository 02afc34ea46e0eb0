// The info command's description of an archive: its members, their sizes and
// how well each is compressed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace picoran::cli {

// The archive's bytes, read from `path`. Each member is checked by expanding it
// block by block without keeping it. Exit status: kExitFailure when a member is
// damaged.
int InfoArchive(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path);

}  // namespace picoran::cli
