// Byte-pair compression of theme archive members (unit QDArc). The game expands
// what this writes, so block limits, pair hash, choices and tie-breaks are all
// part of the file format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace picoran {

// A block holds at most this many bytes and this many distinct byte values.
inline constexpr std::size_t kBpeBlockSize = 8192;
inline constexpr int kBpeMaxDistinct = 200;
// Slots of the pair hash.
inline constexpr int kBpeSlotCount = 8192;
// A pair is replaced only when counted at least this often.
inline constexpr int kBpeMinPairCount = 3;

// With `compress` false the result is a copy of the source; otherwise the
// source as a sequence of compressed blocks (one empty block for an empty
// source). Every result expands back to the source (see ExpandStream).
std::vector<std::uint8_t> CompressStream(bool compress, std::span<const std::uint8_t> source);

}  // namespace picoran
