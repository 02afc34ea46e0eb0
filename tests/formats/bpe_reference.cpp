/*
 * Packs bytes block by block, replacing the most frequent pair of neighbours with an unused byte
 * value until no pair occurs three times or no code is free. For each block, ReadBlock resets and
 * fills the buffer, the code table and the pair counts, CompressBlock rewrites them in place, and
 * WriteBlock puts out what is left. The order matters, since all three work on the same members.
 */
#include "formats/bpe_reference.h"

#include <cstring>

namespace picoran::test {

int ReferenceCompressor::LookupPair(std::uint8_t a, std::uint8_t b) {
    // The pair (62, 63) starts at 0x62 ^ 0xC60 = 3074. A count of 0 marks a free slot, which ends
    // the probe.
    int i = (a ^ (b << 5)) & (kSlots - 1);
    for (int probes = 0; probes < kSlots; ++probes) {
        if ((slotLeft_[i] == a && slotRight_[i] == b) || slotCount_[i] == 0) {
            slotLeft_[i] = a;
            slotRight_[i] = b;
            return i;
        }
        i = (i + 1) & (kSlots - 1);
    }
    full_ = true;
    return kNotFound;
}

void ReferenceCompressor::Raise(std::uint8_t a, std::uint8_t b) {
    const int s = LookupPair(a, b);
    if (s != kNotFound && slotCount_[s] < 255) ++slotCount_[s];
}

void ReferenceCompressor::Lower(std::uint8_t a, std::uint8_t b) {
    const int s = LookupPair(a, b);
    // Stops at 1, not 0: a slot that became free again would cut the probe path to pairs stored
    // behind it.
    if (s != kNotFound && slotCount_[s] > 1) --slotCount_[s];
}

bool ReferenceCompressor::ReadBlock(std::span<const std::uint8_t> source, std::size_t& pos) {
    std::memset(slotCount_, 0, sizeof slotCount_);
    for (int c = 0; c < 256; ++c) {
        leftCode_[c] = static_cast<std::uint8_t>(c);
        rightCode_[c] = 0;
    }
    size_ = 0;
    full_ = false;
    int distinct = 0;
    while (size_ < kBlockSize && distinct < kMaxDistinct && pos < source.size()) {
        const std::uint8_t x = source[pos++];
        // A full block has at most 8191 pairs, so reading alone cannot fill the 8192 slots.
        if (size_ > 0) Raise(buffer_[size_ - 1], x);
        buffer_[size_++] = x;
        // While reading, rightCode_ marks the values seen. CompressBlock takes only codes still at
        // 0, and IsPairCode ignores the mark because it looks at leftCode_ alone.
        if (rightCode_[x] == 0) {
            rightCode_[x] = 1;
            ++distinct;
        }
    }
    return pos == source.size();
}

void ReferenceCompressor::CompressBlock() {
    int code = 256;
    for (;;) {
        --code;
        while (code >= 0 && !(leftCode_[code] == code && rightCode_[code] == 0)) --code;
        if (code < 0) return;

        int best = 2;
        std::uint8_t left = 0, right = 0;
        for (int i = 0; i < kSlots; ++i) {
            // The strict comparison lets the lowest slot win a tie, which decides the output
            // bytes.
            if (slotCount_[i] > best) {
                best = slotCount_[i];
                left = slotLeft_[i];
                right = slotRight_[i];
            }
        }
        if (best < 3) return;

        const auto c = static_cast<std::uint8_t>(code);
        // n stays at the old last index while size_ shrinks with each replacement.
        const int n = size_ - 1;
        int r = 0, w = 0;
        while (r < n) {
            if (buffer_[r] == left && buffer_[r + 1] == right) {
                if (r > 0) {
                    // The left neighbour is read at w - 1, where it may already be the new code.
                    // In abababab the second match thus lowers (FF, 61) and raises (FF, FF).
                    Lower(buffer_[w - 1], left);
                    Raise(buffer_[w - 1], c);
                }
                if (r < n - 1) {
                    Lower(right, buffer_[r + 2]);
                    Raise(c, buffer_[r + 2]);
                }
                buffer_[w++] = c;
                r += 2;
                --size_;
            } else {
                buffer_[w++] = buffer_[r++];
            }
        }
        // A last byte outside any match still has to be moved; after a match at the very end r is
        // n + 1.
        if (r == n) buffer_[w] = buffer_[r];

        leftCode_[code] = left;
        rightCode_[code] = right;
        // The chosen pair holds its slot, so this lookup finds it.
        if (const int s = LookupPair(left, right); s != kNotFound) slotCount_[s] = 1;
        if (full_) {
            // Every slot taken: the pass is finished and recorded; the block ends here.
            ++fullTableBlocks_;
            return;
        }
    }
}

void ReferenceCompressor::WriteBlock(std::vector<std::uint8_t>& out) const {
    int c = 0;
    while (c < 256) {
        int m = 0;
        if (!IsPairCode(c)) {
            int k = 0;
            while (k < 127 && c < 256 && !IsPairCode(c)) {
                ++k;
                ++c;
            }
            // Run markers are 128 to 254, above the group markers of 0 to 127. Unless the run
            // reaches 256, one entry for the next code follows without a marker of its own.
            out.push_back(static_cast<std::uint8_t>(k + 127));
            if (c == 256) break;
        } else {
            // The group also takes in a single literal code when a pair code follows it.
            int p = c + 1;
            while ((m < 127 && p < 256 && IsPairCode(p)) ||
                   (m < 125 && p < 254 && IsPairCode(p + 1))) {
                ++m;
                ++p;
            }
            out.push_back(static_cast<std::uint8_t>(m));
        }
        for (int e = 0; e <= m; ++e, ++c) {
            // A literal entry is its own code alone; a left byte that differs from the code tells
            // the reader that a right byte follows.
            out.push_back(leftCode_[c]);
            if (IsPairCode(c)) out.push_back(rightCode_[c]);
        }
    }
    const auto n = static_cast<std::uint32_t>(size_);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    out.insert(out.end(), buffer_, buffer_ + size_);
}

std::vector<std::uint8_t> ReferenceCompressor::Compress(std::span<const std::uint8_t> source) {
    std::vector<std::uint8_t> out;
    std::size_t pos = 0;
    fullTableBlocks_ = 0;
    bool done;
    // The body runs once even for an empty source, which gives one block of length 0.
    do {
        done = ReadBlock(source, pos);
        CompressBlock();
        WriteBlock(out);
    } while (!done);
    return out;
}

}  // namespace picoran::test
