// Expansion of byte-pair compressed members, as the game reads them: the
// definition of the compressed format, used to check and unpack archives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace picoran {

// Expands a sequence of compressed blocks (none for empty input). Throws
// FileError(Malformed) for a code table or block that is cut short, a stated
// length past the end, a code table that refers to itself, a block that expands past
// kBpeBlockSize bytes, or more than maxSize bytes of output.
std::vector<std::uint8_t> ExpandStream(std::span<const std::uint8_t> packed, std::size_t maxSize);

}  // namespace picoran
