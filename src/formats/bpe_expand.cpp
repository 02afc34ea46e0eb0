/*
 * Expands a packed stream block by block: a code table is read first, then a length, then that
 * many codes, each unfolded through the table into literal bytes. The block, the table arrays and
 * the stack are reused from block to block, so the span handed to the callback holds its bytes
 * only during the call. Blocks already handed over are not taken back when a later one throws.
 * ExpandStream collects the blocks into one vector.
 */
#include "formats/bpe_expand.h"

#include <array>
#include <string>

#include "formats/bpe_compress.h"
#include "formats/file_io.h"

namespace picoran {

namespace {

constexpr int kCodeCount = 256;
constexpr int kLiteralRunBase = 127;  // a marker above it skips (marker - 127) literals
// Pending right halves while expanding one code. A sound table nests at most
// 256 deep; a deeper stack means a table that refers to itself.
constexpr std::size_t kStackLimit = 2 * kCodeCount;

[[noreturn]] void ThrowMalformed(const std::string& what) {
    throw FileError(FileErrorKind::Malformed, "compressed data: " + what);
}

class BlockReader {
  public:
    explicit BlockReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool AtEnd() const { return pos_ == bytes_.size(); }
    std::size_t Left() const { return bytes_.size() - pos_; }

    std::uint8_t Byte() {
        if (AtEnd()) ThrowMalformed("a code table or block is cut short");
        return bytes_[pos_++];
    }

    // Does no bounds check of its own, so the caller must first compare n with Left().
    std::span<const std::uint8_t> Take(std::size_t n) {
        auto part = bytes_.subspan(pos_, n);
        pos_ += n;
        return part;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::size_t ExpandStreamByBlock(std::span<const std::uint8_t> packed, std::size_t maxSize,
                                const ExpandedBytes& take) {
    std::size_t total = 0;
    std::vector<std::uint8_t> block;
    block.reserve(kBpeBlockSize);
    BlockReader in(packed);
    std::array<std::uint8_t, kCodeCount> left{}, right{};
    std::vector<std::uint8_t> stack;
    stack.reserve(kStackLimit);

    while (!in.AtEnd()) {
        // Each code starts as a literal, standing for itself. The right halves may stay from the
        // previous block, since they are read only for codes this table makes pairs.
        for (int c = 0; c < kCodeCount; ++c) left[c] = static_cast<std::uint8_t>(c);
        int c = 0;
        while (c < kCodeCount) {
            int m = in.Byte();
            if (m > kLiteralRunBase) {
                // Marker 130 at code 0 skips codes 0 to 2; with m at 0, the loop below then reads
                // one entry, for code 3.
                c += m - kLiteralRunBase;
                m = 0;
                if (c == kCodeCount) break;
            }
            if (c + m >= kCodeCount) ThrowMalformed("the code table runs past code 255");
            for (int e = 0; e <= m; ++e, ++c) {
                const std::uint8_t x = in.Byte();
                left[c] = x;
                if (x != c) right[c] = in.Byte();
            }
        }

        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(in.Byte()) << (8 * i);
        if (n > in.Left()) ThrowMalformed("a block states more bytes than follow");

        // The compressor cuts its input into blocks of at most kBpeBlockSize
        // bytes; nested codes could otherwise ask for any amount of memory.
        block.clear();
        for (const std::uint8_t code : in.Take(n)) {
            stack.push_back(code);
            while (!stack.empty()) {
                const std::uint8_t k = stack.back();
                stack.pop_back();
                if (left[k] == k) {
                    // Checked before each byte is added, so the total never passes maxSize and
                    // equality is enough.
                    if (total + block.size() == maxSize)
                        ThrowMalformed("it expands past its stated size");
                    if (block.size() == kBpeBlockSize)
                        ThrowMalformed("a block expands past the block size");
                    block.push_back(k);
                } else {
                    // A cycle through left halves leaves one more right half on the stack each
                    // round and ends here; one through right halves alone may not grow the stack,
                    // and the size limits above stop it.
                    if (stack.size() + 2 > kStackLimit)
                        ThrowMalformed("its code table refers to itself");
                    // The right half goes in first so that the left one is popped and expanded
                    // before it.
                    stack.push_back(right[k]);
                    stack.push_back(left[k]);
                }
            }
        }
        total += block.size();
        if (!block.empty()) take(block);
    }
    return total;
}

std::vector<std::uint8_t> ExpandStream(std::span<const std::uint8_t> packed, std::size_t maxSize) {
    std::vector<std::uint8_t> out;
    ExpandStreamByBlock(packed, maxSize, [&](std::span<const std::uint8_t> block) {
        out.insert(out.end(), block.begin(), block.end());
    });
    return out;
}

}  // namespace picoran
