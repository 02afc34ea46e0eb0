#include "formats/bpe_compress.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace picoran {

namespace {

constexpr int kCodeCount = 256;
constexpr int kMaxCount = 255;  // counts saturate in their byte
constexpr int kSlotMask = kBpeSlotCount - 1;
constexpr int kLiteralRunMax = 127;
constexpr int kLiteralRunBase = 127;  // a run of k literals is written as k + 127
constexpr int kPairGroupMax = 127;
constexpr int kBitsPerWord = 64;
constexpr int kSlotWords = kBpeSlotCount / kBitsPerWord;
constexpr std::uint16_t kNoSlot = 0xFFFF;
// The pair search loads a vector past its last position.
constexpr std::size_t kBufferPad = 32;

// One call's state. The pair hash (slots, probe order, saturating counts) is
// the one the format defines, since the slot order breaks ties between pairs.
// Beside it, so that no step walks all slots: the slot of each pair, a bit per
// occupied slot, and for each count that can be chosen a bit per slot holding
// it. Counts change freely during a pass and are filed into those sets before
// the next choice. A pass finds the pair with vector compares and treats a run
// of back-to-back occurrences as a whole. The output is byte for byte that of
// the plain method (one scan of all slots per claimed code), which the tests
// keep as their reference.
class BlockCompressor {
  public:
    BlockCompressor() { std::fill(std::begin(slotOfPair_), std::end(slotOfPair_), kNoSlot); }

    void Run(std::span<const std::uint8_t> source, std::vector<std::uint8_t>& out) {
        std::size_t pos = 0;
        bool done;
        do {
            done = ReadBlock(source, pos);
            CompressBlock();
            WriteBlock(out);
        } while (!done);
    }

  private:
    static int PairKey(std::uint8_t a, std::uint8_t b) { return a << 8 | b; }
    bool IsPairCode(int c) const { return leftCode_[c] != c; }
    bool IsFree(int c) const { return leftCode_[c] == c && rightCode_[c] == 0; }

    // Without branches: whether a slot is already listed is not predictable.
    // The list has room for one entry more than there are slots.
    void MarkChanged(int slot) {
        changedList_[changedCount_] = static_cast<std::uint16_t>(slot);
        changedCount_ += !changed_[slot];
        changed_[slot] = true;
    }

    void SetCount(int slot, int count) {
        slotCount_[slot] = static_cast<std::uint8_t>(count);
        MarkChanged(slot);
    }

    // Where the probe from slot i stops for a pair that is not held: the first
    // free slot at or after i, wrapping around. Some slot must be free.
    int FirstFreeSlotFrom(int i) const {
        int word = i / kBitsPerWord;
        std::uint64_t free = ~occupied_[word] & (~std::uint64_t{0} << (i % kBitsPerWord));
        while (free == 0) {
            word = (word + 1) % kSlotWords;
            free = ~occupied_[word];
        }
        return word * kBitsPerWord + std::countr_zero(free);
    }

    // A slot for a pair that is not held, with a count of 0; -1 when every slot
    // holds another pair, where the format's probe would never end.
    int Insert(std::uint8_t a, std::uint8_t b) {
        if (usedCount_ == kBpeSlotCount) {
            tableFull_ = true;
            return -1;
        }
        const int i = FirstFreeSlotFrom((a ^ (b << 5)) & kSlotMask);
        occupied_[i / kBitsPerWord] |= std::uint64_t{1} << (i % kBitsPerWord);
        slotLeft_[i] = a;
        slotRight_[i] = b;
        slotOfPair_[PairKey(a, b)] = static_cast<std::uint16_t>(i);
        used_[usedCount_++] = static_cast<std::uint16_t>(i);
        return i;
    }

    void Raise(std::uint8_t a, std::uint8_t b) {
        int s = slotOfPair_[PairKey(a, b)];
        if (s == kNoSlot && (s = Insert(a, b)) < 0) return;
        slotCount_[s] += slotCount_[s] < kMaxCount;
        MarkChanged(s);
    }

    void Lower(std::uint8_t a, std::uint8_t b) {
        const int s = slotOfPair_[PairKey(a, b)];
        if (s == kNoSlot) {
            if (usedCount_ == kBpeSlotCount) tableFull_ = true;
            return;
        }
        slotCount_[s] -= slotCount_[s] > 1;
        MarkChanged(s);
    }

    void FileChangedCounts() {
        for (int k = 0; k < changedCount_; ++k) {
            const int s = changedList_[k];
            changed_[s] = false;
            const int was = filedUnder_[s];
            const int now = slotCount_[s] >= kBpeMinPairCount ? slotCount_[s] : 0;
            if (was == now) continue;
            const std::uint64_t bit = std::uint64_t{1} << (s % kBitsPerWord);
            if (was != 0) {
                buckets_[was][s / kBitsPerWord] &= ~bit;
                --bucketSize_[was];
            }
            if (now != 0) {
                buckets_[now][s / kBitsPerWord] |= bit;
                ++bucketSize_[now];
                maxCount_ = std::max(maxCount_, now);
            }
            filedUnder_[s] = static_cast<std::uint8_t>(now);
        }
        changedCount_ = 0;
    }

    void ClearSlots() {
        for (int k = 0; k < usedCount_; ++k) {
            const int s = used_[k];
            if (const int was = filedUnder_[s]; was != 0) {
                buckets_[was][s / kBitsPerWord] = 0;
                bucketSize_[was] = 0;
                filedUnder_[s] = 0;
            }
            changed_[s] = false;
            slotCount_[s] = 0;
            slotOfPair_[PairKey(slotLeft_[s], slotRight_[s])] = kNoSlot;
            occupied_[s / kBitsPerWord] = 0;
        }
        usedCount_ = 0;
        changedCount_ = 0;
        maxCount_ = 0;
        tableFull_ = false;
    }

    // Fills the block and counts its pairs; true when the source is used up.
    bool ReadBlock(std::span<const std::uint8_t> source, std::size_t& pos) {
        ClearSlots();
        for (int c = 0; c < kCodeCount; ++c) {
            leftCode_[c] = static_cast<std::uint8_t>(c);
            rightCode_[c] = 0;  // while reading: 1 when the byte value occurs
        }
        const std::size_t take = std::min(kBpeBlockSize, source.size() - pos);
        int distinct = 0;
        size_ = 0;
        while (size_ < take && distinct < kBpeMaxDistinct) {
            const std::uint8_t x = source[pos + size_];
            if (size_ > 0) {
                // Every slot given here is filed once the block is read, so a
                // count needs no mark of its own (runs would pay for it).
                // A block has fewer pairs than there are slots, so Insert succeeds.
                const std::uint8_t a = buffer_[size_ - 1];
                int s = slotOfPair_[PairKey(a, x)];
                if (s == kNoSlot) {
                    s = Insert(a, x);
                    MarkChanged(s);
                }
                if (slotCount_[s] < kMaxCount) ++slotCount_[s];
            }
            buffer_[size_++] = x;
            if (rightCode_[x] == 0) {
                rightCode_[x] = 1;
                ++distinct;
            }
        }
        pos += size_;
        return pos == source.size();
    }

    // The slot of highest count (at least the minimum), the lowest such slot
    // on a tie; -1 when no pair is frequent enough.
    int BestSlot() {
        FileChangedCounts();
        while (maxCount_ >= kBpeMinPairCount && bucketSize_[maxCount_] == 0) --maxCount_;
        if (maxCount_ < kBpeMinPairCount) return -1;
        const std::uint64_t* words = buckets_[maxCount_];
        int w = 0;
        while (words[w] == 0) ++w;
        return w * kBitsPerWord + std::countr_zero(words[w]);
    }

    // The first position q in [from, end) where left is followed by right, else end.
    std::size_t FindPair(std::size_t from, std::size_t end, std::uint8_t left,
                         std::uint8_t right) const {
#if defined(__SSE2__)
        const __m128i l = _mm_set1_epi8(static_cast<char>(left));
        const __m128i r = _mm_set1_epi8(static_cast<char>(right));
        for (std::size_t i = from; i < end; i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buffer_ + i));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buffer_ + i + 1));
            const auto hits = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, l), _mm_cmpeq_epi8(y, r))));
            if (hits != 0) return std::min(end, i + std::countr_zero(hits));
        }
        return end;
#else
        for (std::size_t i = from; i < end; ++i)
            if (buffer_[i] == left && buffer_[i + 1] == right) return i;
        return end;
#endif
    }

    // A memmove to a lower position; most moves between two replacements are short.
    void MoveDown(std::size_t to, std::size_t from, std::size_t size) {
        if (to == from) return;
        std::uint8_t* d = buffer_ + to;
        const std::uint8_t* s = buffer_ + from;
        if (size <= 16) {
            // Every load happens before any store, so the overlap does no harm.
            if (size >= 8) {
                std::uint64_t a, b;
                std::memcpy(&a, s, 8);
                std::memcpy(&b, s + size - 8, 8);
                std::memcpy(d, &a, 8);
                std::memcpy(d + size - 8, &b, 8);
            } else if (size >= 4) {
                std::uint32_t a, b;
                std::memcpy(&a, s, 4);
                std::memcpy(&b, s + size - 4, 4);
                std::memcpy(d, &a, 4);
                std::memcpy(d + size - 4, &b, 4);
            } else {
                for (std::size_t i = 0; i < size; ++i) d[i] = s[i];
            }
        } else {
            std::memmove(d, s, size);
        }
    }

    // Replaces the pair by the code from left to right (of overlapping
    // occurrences the left one wins), keeping the counts of the pairs that
    // each replacement breaks and makes.
    void ReplacePair(std::uint8_t left, std::uint8_t right, std::uint8_t code) {
        const std::size_t oldSize = size_;
        const std::size_t n = oldSize - 1;
        std::size_t w = 0, r = 0;
        for (;;) {
            const std::size_t q = FindPair(r, n, left, right);
            if (q >= n) break;
            MoveDown(w, r, q - r);
            w += q - r;
            // Occurrences back to back (a run, or left right left right ...)
            // form a chain of k replacements.
            std::size_t k = 1;
            while (q + 2 * k < n && buffer_[q + 2 * k] == left && buffer_[q + 2 * k + 1] == right)
                ++k;
            if (q > 0) {
                Lower(buffer_[w - 1], left);
                Raise(buffer_[w - 1], code);
            }
            for (std::size_t j = 0; j < k; ++j) {
                if (j > 0) {  // the byte before is the code just written
                    Lower(code, left);
                    Raise(code, code);
                }
                const std::size_t at = q + 2 * j;
                if (at < n - 1) {
                    Lower(right, buffer_[at + 2]);
                    Raise(code, buffer_[at + 2]);
                }
                if (j == 1 && k > 3) {
                    SkipMiddleOfChain(left, right, code, k - 3);
                    j = k - 2;
                }
            }
            if (k == 1)
                buffer_[w] = code;
            else
                std::memset(buffer_ + w, code, k);
            w += k;
            r = q + 2 * k;
            size_ -= k;
        }
        if (r < oldSize) std::memmove(buffer_ + w, buffer_ + r, oldSize - r);
    }

    // Inside a chain every replacement makes the same four updates: lower
    // (code, left), raise (code, code), lower (right, left), raise (code, left).
    // The three pairs differ (the code occurs nowhere else) and exist after the
    // chain's first two replacements, the second of which ended by raising
    // (code, left) to at least 2; down and up by one then leaves it as it is.
    // So `rounds` of them come to this.
    void SkipMiddleOfChain(std::uint8_t left, std::uint8_t right, std::uint8_t code,
                           std::size_t rounds) {
        const int codeCode = slotOfPair_[PairKey(code, code)];
        const int rightLeft = slotOfPair_[PairKey(right, left)];
        // They are missing only when the table is full, which ends the block
        // after this pass: its counts no longer matter then.
        if (tableFull_ || codeCode == kNoSlot || rightLeft == kNoSlot) return;
        const int t = static_cast<int>(std::min<std::size_t>(rounds, kMaxCount));
        SetCount(codeCode, std::min(kMaxCount, slotCount_[codeCode] + t));
        if (slotCount_[rightLeft] > 1) SetCount(rightLeft, std::max(1, slotCount_[rightLeft] - t));
    }

    void CompressBlock() {
        int code = kCodeCount;
        for (;;) {
            --code;
            while (code >= 0 && !IsFree(code)) --code;
            if (code < 0) return;
            const int best = BestSlot();
            if (best < 0) return;
            const std::uint8_t left = slotLeft_[best];
            const std::uint8_t right = slotRight_[best];
            ReplacePair(left, right, static_cast<std::uint8_t>(code));
            leftCode_[code] = left;
            rightCode_[code] = right;
            SetCount(best, 1);
            if (tableFull_) return;
        }
    }

    // The code table (runs of literals, groups of pair codes), the packed
    // length (int32, little-endian) and the packed bytes.
    void WriteBlock(std::vector<std::uint8_t>& out) const {
        int c = 0;
        while (c < kCodeCount) {
            int m = 0;
            if (!IsPairCode(c)) {
                int k = 0;
                while (k < kLiteralRunMax && c < kCodeCount && !IsPairCode(c)) {
                    ++k;
                    ++c;
                }
                out.push_back(static_cast<std::uint8_t>(k + kLiteralRunBase));
                if (c == kCodeCount) break;
            } else {
                // A group may take in a single literal that a pair code follows.
                int p = c + 1;
                while ((m < kPairGroupMax && p < kCodeCount && IsPairCode(p)) ||
                       (m < kPairGroupMax - 2 && p < kCodeCount - 2 && IsPairCode(p + 1))) {
                    ++m;
                    ++p;
                }
                out.push_back(static_cast<std::uint8_t>(m));
            }
            for (int e = 0; e <= m; ++e, ++c) {
                out.push_back(leftCode_[c]);
                if (IsPairCode(c)) out.push_back(rightCode_[c]);
            }
        }
        const auto n = static_cast<std::uint32_t>(size_);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
        out.insert(out.end(), buffer_, buffer_ + size_);
    }

    std::uint8_t buffer_[kBpeBlockSize + kBufferPad] = {};
    std::size_t size_ = 0;
    std::uint8_t leftCode_[kCodeCount] = {};
    std::uint8_t rightCode_[kCodeCount] = {};

    std::uint8_t slotLeft_[kBpeSlotCount] = {};
    std::uint8_t slotRight_[kBpeSlotCount] = {};
    std::uint8_t slotCount_[kBpeSlotCount] = {};
    bool tableFull_ = false;

    std::uint16_t slotOfPair_[kCodeCount * kCodeCount];
    std::uint64_t occupied_[kSlotWords] = {};
    std::uint16_t used_[kBpeSlotCount] = {};
    int usedCount_ = 0;

    bool changed_[kBpeSlotCount] = {};
    std::uint16_t changedList_[kBpeSlotCount + 1] = {};
    int changedCount_ = 0;
    std::uint8_t filedUnder_[kBpeSlotCount] = {};  // 0: in no bucket
    std::uint64_t buckets_[kMaxCount + 1][kSlotWords] = {};
    int bucketSize_[kMaxCount + 1] = {};
    int maxCount_ = 0;
};

}  // namespace

std::vector<std::uint8_t> CompressStream(bool compress, std::span<const std::uint8_t> source) {
    if (!compress) return {source.begin(), source.end()};
    auto compressor = std::make_unique<BlockCompressor>();
    std::vector<std::uint8_t> out;
    compressor->Run(source, out);
    return out;
}

}  // namespace picoran
