// The plain byte-pair compressor: every step as the format describes it, with
// a scan of all pair slots for each claimed code. CompressStream must match it
// byte for byte; the benchmark measures both.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace picoran::test {

class ReferenceCompressor {
  public:
    std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> source);

    // Blocks of the last Compress that ended because every pair slot was taken.
    int FullTableBlocks() const { return fullTableBlocks_; }

  private:
    static constexpr int kBlockSize = 8192;
    static constexpr int kMaxDistinct = 200;
    static constexpr int kSlots = 8192;
    static constexpr int kNotFound = -1;

    // The slot of the pair, or kNotFound when every slot holds another pair
    // (where the probe would never end).
    int LookupPair(std::uint8_t a, std::uint8_t b);
    void Raise(std::uint8_t a, std::uint8_t b);
    void Lower(std::uint8_t a, std::uint8_t b);
    bool ReadBlock(std::span<const std::uint8_t> source, std::size_t& pos);
    void CompressBlock();
    void WriteBlock(std::vector<std::uint8_t>& out) const;
    bool IsPairCode(int c) const { return leftCode_[c] != c; }

    std::uint8_t buffer_[kBlockSize];
    int size_ = 0;
    std::uint8_t leftCode_[256];
    std::uint8_t rightCode_[256];
    std::uint8_t slotLeft_[kSlots];
    std::uint8_t slotRight_[kSlots];
    std::uint8_t slotCount_[kSlots];
    bool full_ = false;
    int fullTableBlocks_ = 0;
};

}  // namespace picoran::test
