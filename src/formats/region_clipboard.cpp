/*
 * Turns a stage region into clipboard bytes and back. EncodeRegion writes the header and then four
 * bytes for each cell, in the order the region stores them. DecodeRegion goes from cheap checks to
 * costly ones: header, exact length, each cell by itself, and last the long blocks through
 * HalfIsWhole, which needs the cells already read.
 */
#include "formats/region_clipboard.h"

#include <algorithm>
#include <cstring>

#include "model/block_structure.h"

namespace picoran {

namespace {

constexpr char kSignature[4] = {'P', 'C', 'R', 'G'};
constexpr std::size_t kHeaderBytes = 7;
constexpr std::size_t kCellBytes = 4;

// Whether the taken cell at (c, r) has the partner its kind asks for, taken,
// of the matching kind and of the same colour and shade (an empty cell's shade
// means nothing), as a whole block of a stage has.
bool HalfIsWhole(const StageRegion& region, int c, int r) {
    const PartnerStep step = PartnerStepOf(region.At(c, r).kind);
    if (!step.IsHalf()) return true;
    const int pc = c + step.columns, pr = r + step.rows;
    // The partner of a half at the region's edge may lie outside it, so Takes is asked before At
    // reads that place.
    if (!region.Takes(pc, pr)) return false;
    const Cell partner = region.At(pc, pr);
    return partner.kind == step.kind && HalvesMatch(region.At(c, r), partner);
}

}  // namespace

std::vector<std::uint8_t> EncodeRegion(const StageRegion& region) {
    std::vector<std::uint8_t> bytes(std::begin(kSignature), std::end(kSignature));
    bytes.push_back(kRegionVersion);
    bytes.push_back(static_cast<std::uint8_t>(region.columns));
    bytes.push_back(static_cast<std::uint8_t>(region.rows));
    for (std::size_t i = 0; i < region.cells.size(); ++i) {
        const Cell& cell = region.cells[i];
        // A cell that is not taken is written as well, with flag 0, because a cell's place follows
        // only from its index.
        bytes.push_back(region.taken[i] ? 1 : 0);
        bytes.push_back(static_cast<std::uint8_t>(cell.color));
        bytes.push_back(static_cast<std::uint8_t>(cell.shade));
        bytes.push_back(static_cast<std::uint8_t>(cell.kind));
    }
    return bytes;
}

RegionReadError DecodeRegion(std::span<const std::uint8_t> bytes, StageRegion& region) {
    if (bytes.size() < kHeaderBytes) return RegionReadError::TooShort;
    if (std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
        return RegionReadError::NotRegion;
    if (bytes[4] != kRegionVersion) return RegionReadError::UnknownVersion;
    // Everything is read into a local region, so that an error return at any later step leaves the
    // caller's region untouched.
    StageRegion read;
    read.columns = bytes[5];
    read.rows = bytes[6];
    if (read.columns < 1 || read.columns > kGridSize || read.rows < 1 || read.rows > kGridSize)
        return RegionReadError::Malformed;
    // The range check above keeps this at 24 * 24 = 576 cells or fewer. A region of 2 columns and
    // 3 rows has 6 cells and needs exactly 7 + 6 * 4 = 31 bytes: 30 are TooShort, 32 Malformed.
    const auto count = static_cast<std::size_t>(read.columns * read.rows);
    if (bytes.size() < kHeaderBytes + count * kCellBytes) return RegionReadError::TooShort;
    if (bytes.size() > kHeaderBytes + count * kCellBytes) return RegionReadError::Malformed;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* at = bytes.data() + kHeaderBytes + i * kCellBytes;
        if (at[0] > 1) return RegionReadError::Malformed;
        // The bytes are taken as signed, so 0xFF becomes -1. The check that follows applies to
        // cells not taken too.
        const Cell cell{static_cast<std::int8_t>(at[1]), static_cast<std::int8_t>(at[2]),
                        static_cast<std::int8_t>(at[3])};
        // Codes as a stage may hold them, so that a paste writes nothing else.
        if (!IsSoundCell(cell)) return RegionReadError::Malformed;
        read.taken.push_back(at[0]);
        read.cells.push_back(cell);
    }
    if (std::find(read.taken.begin(), read.taken.end(), 1) == read.taken.end())
        return RegionReadError::Malformed;
    // This waits until the cells are all read, since a half's partner may come later in the order.
    // Both halves are visited, each looking for the other.
    for (int c = 0; c < read.columns; ++c)
        for (int r = 0; r < read.rows; ++r)
            if (read.Takes(c, r) && !HalfIsWhole(read, c, r)) return RegionReadError::Malformed;
    region = std::move(read);
    return RegionReadError::None;
}

}  // namespace picoran
