// Expansion of byte-pair compressed members, as the game reads them: the
// definition of the compressed format, used to check and unpack archives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace picoran {

// Expands a sequence of compressed blocks (none for empty input). Throws
// FileError(Malformed) for a code table or block that is cut short, a stated
// length past the end, a code table that refers to itself, a block that expands past
// kBpeBlockSize bytes, or more than maxSize bytes of output.
std::vector<std::uint8_t> ExpandStream(std::span<const std::uint8_t> packed, std::size_t maxSize);

// Receives expanded bytes, at most kBpeBlockSize at a time.
using ExpandedBytes = std::function<void(std::span<const std::uint8_t>)>;

// As ExpandStream, but hands over each block as soon as it is expanded and
// keeps none: memory stays within one block whatever the stream states.
// Returns the number of bytes expanded.
std::size_t ExpandStreamByBlock(std::span<const std::uint8_t> packed, std::size_t maxSize,
                                const ExpandedBytes& take);

}  // namespace picoran
