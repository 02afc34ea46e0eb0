#include "formats/bpe_compress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "byte_text.h"
#include "formats/bpe_expand.h"
#include "formats/bpe_reference.h"
#include "model/document.h"

namespace picoran {
namespace {

using ByteVec = std::vector<std::uint8_t>;

using test::Text;

ByteVec Concat(std::initializer_list<ByteVec> parts) {
    ByteVec all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

ByteVec Range(int from, int to) {  // from..to-1
    ByteVec b;
    for (int v = from; v < to; ++v) b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

// A block without pairs: both literal runs, their two entries, the length, the bytes.
ByteVec PlainBlock(const ByteVec& bytes) {
    const auto n = static_cast<std::uint32_t>(bytes.size());
    return Concat(
        {{0xFE, 0x7F, 0xFE, 0xFF, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
          static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)},
         bytes});
}

// Every pair of values 0..k-1 exactly once (k * k + 1 bytes), so no pair repeats.
ByteVec DeBruijn(int k) {
    std::vector<int> a(2 * k + 1, 0);
    ByteVec seq;
    std::function<void(int, int)> walk = [&](int t, int p) {
        if (t > 2) {
            if (2 % p == 0)
                for (int j = 1; j <= p; ++j) seq.push_back(static_cast<std::uint8_t>(a[j]));
            return;
        }
        a[t] = a[t - p];
        walk(t + 1, p);
        for (int j = a[t - p] + 1; j < k; ++j) {
            a[t] = j;
            walk(t + 1, t);
        }
    };
    walk(1, 1);
    seq.push_back(seq[0]);
    return seq;
}

ByteVec DeBruijnPrefix(int k, std::size_t n) {
    const ByteVec all = DeBruijn(k);
    return ByteVec(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
}

struct GoldenCase {
    const char* name;
    ByteVec source;
    ByteVec expected;
};

class CompressGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(CompressGolden, WritesTheExactBytes) {
    const auto& c = GetParam();
    EXPECT_EQ(CompressStream(true, c.source), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Format, CompressGolden,
    ::testing::Values(
        GoldenCase{"Empty", {}, {0xFE, 0x7F, 0xFE, 0xFF, 0x00, 0x00, 0x00, 0x00}},
        GoldenCase{"OneByte", {0x61}, {0xFE, 0x7F, 0xFE, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x61}},
        // (61 62) counts 4 and becomes FF; (FF FF) then counts 3 and becomes FE.
        GoldenCase{
            "Abababab",
            Text("abababab"),
            {0xFE, 0x7F, 0xFD, 0xFF, 0xFF, 0x00, 0x61, 0x62, 0x02, 0x00, 0x00, 0x00, 0xFE, 0xFE}},
        // Overlapping occurrences are replaced from the left.
        GoldenCase{
            "EightEqualBytes",
            ByteVec(8, 0x61),
            {0xFE, 0x7F, 0xFD, 0xFF, 0xFF, 0x00, 0x61, 0x61, 0x02, 0x00, 0x00, 0x00, 0xFE, 0xFE}},
        // (62 63) and (61 62) both count 4; slot 3074 comes before slot 3105.
        GoldenCase{"Abcabcabcabc",
                   Text("abcabcabcabc"),
                   {0xFE, 0x7F, 0xFC, 0xFE, 0xFE, 0x01, 0x61, 0xFF, 0x62, 0x63, 0x02, 0x00, 0x00,
                    0x00, 0xFD, 0xFD}},
        // The byte that brings the distinct values to 200 ends the block.
        GoldenCase{"AllByteValues", Range(0, 256),
                   Concat({PlainBlock(Range(0, 200)), PlainBlock(Range(200, 256))})},
        // 8192 bytes of 91 values without a repeated pair: one block, no empty block after.
        GoldenCase{"FullBlock", DeBruijnPrefix(91, 8192), PlainBlock(DeBruijnPrefix(91, 8192))},
        GoldenCase{
            "FullBlockAndOneByte", DeBruijnPrefix(91, 8193),
            Concat({PlainBlock(DeBruijnPrefix(91, 8192)), PlainBlock({DeBruijn(91)[8192]})})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompressStream, WithoutCompressionCopiesTheSource) {
    const ByteVec source = Concat({Text("abababab"), Range(0, 256), {}});
    EXPECT_EQ(CompressStream(false, source), source);
    EXPECT_TRUE(CompressStream(false, {}).empty());
}

// Inputs of many shapes: random over small and large alphabets (200+ values
// spill into further blocks), runs, repeated patterns with noise, stage-like
// documents, and lengths and distinct counts right at the block limits.
ByteVec RandomInput(std::mt19937& rng, int shape) {
    auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    ByteVec b;
    switch (shape) {
        case 0: {  // random bytes over an alphabet of 1 to 256 values
            const int alphabet = 1 + below(256);
            b.resize(below(1500));
            for (auto& x : b) x = static_cast<std::uint8_t>(below(alphabet));
            break;
        }
        case 1: {  // runs
            const int alphabet = 1 + below(20);
            const int size = below(6000);
            while (static_cast<int>(b.size()) < size)
                b.insert(b.end(), 1 + below(below(2) ? 600 : 8),
                         static_cast<std::uint8_t>(below(alphabet)));
            break;
        }
        case 2: {  // a pattern repeated with some noise
            ByteVec pattern(1 + below(12));
            for (auto& x : pattern) x = static_cast<std::uint8_t>(below(256));
            const int size = below(4000);
            for (int i = 0; i < size; ++i)
                b.push_back(below(50) == 0 ? static_cast<std::uint8_t>(below(256))
                                           : pattern[i % pattern.size()]);
            break;
        }
        case 3: {  // the planes of a few stages: empty cells, blocks of few codes
            b.resize(3 * kCellsPerStage);
            for (std::size_t i = 0; i < b.size(); ++i) {
                const bool empty = below(3) == 0;
                const int plane = static_cast<int>(i / kCellsPerStage);
                b[i] = empty ? (plane == 2 ? 0 : 0xFF)
                             : static_cast<std::uint8_t>(below(plane == 2 ? 5 : 10));
            }
            break;
        }
        default: {  // at a limit: 8191 to 8193 bytes, or 199 to 201 distinct values
            if (below(2) == 0) {
                const int alphabet = 2 + below(60);
                b.resize(static_cast<std::size_t>(kBpeBlockSize) - 1 + below(3) +
                         (below(4) == 0 ? kBpeBlockSize : 0));
                for (auto& x : b) x = static_cast<std::uint8_t>(below(alphabet));
            } else {
                ByteVec values = Range(0, 256);
                std::shuffle(values.begin(), values.end(), rng);
                const int distinct = kBpeMaxDistinct - 1 + below(3);
                for (int i = 0; i < 3 * distinct; ++i) {
                    // each new value after a few old ones, so pairs repeat
                    const int seen = std::min(distinct, 1 + i / 3);
                    b.push_back(values[below(seen)]);
                }
                b.insert(b.end(), b.begin(), b.begin() + below(100));
            }
            break;
        }
    }
    return b;
}

// Sanitizer builds run a quarter of the inputs, of the same shapes.
constexpr int kInputScale = PICORAN_SANITIZED ? 4 : 1;

TEST(CompressStream, MatchesThePlainMethodAndExpandsBack) {
    std::mt19937 rng(20240601);
    test::ReferenceCompressor reference;
    constexpr int kInputs = 2000 / kInputScale, kAtLimits = 100 / kInputScale;
    for (int i = 0; i < kInputs + kAtLimits; ++i) {
        const ByteVec source = RandomInput(rng, i < kInputs ? i % 4 : 4);
        const ByteVec packed = CompressStream(true, source);
        ASSERT_EQ(packed, reference.Compress(source))
            << "input " << i << " of " << source.size() << " bytes";
        ASSERT_EQ(ExpandStream(packed, source.size()), source) << "input " << i;
    }
}

TEST(CompressStream, StageDocumentsMatchThePlainMethod) {
    std::mt19937 rng(7);
    test::ReferenceCompressor reference;
    for (int i = 0; i < 6; ++i) {
        StageDocument doc{};
        ResetDocument(doc);
        const int blocks = i * 600;
        for (int k = 0; k < blocks; ++k) {
            const int s = static_cast<int>(rng() % kStageCount),
                      c = static_cast<int>(rng() % kGridSize),
                      r = static_cast<int>(rng() % kGridSize);
            doc.Colors[s][c][r] = static_cast<std::int8_t>(rng() % kColorCount);
            doc.Shades[s][c][r] = static_cast<std::int8_t>(rng() % kShadeCount);
        }
        const ByteVec image(Bytes(doc), Bytes(doc) + kDocumentSize);
        const ByteVec packed = CompressStream(true, image);
        ASSERT_EQ(packed, reference.Compress(image)) << "document " << i;
        ASSERT_EQ(ExpandStream(packed, image.size()), image);
    }
}

// Every pair of 89 values once, then a pair that occurs 89 times between
// different neighbours: its replacement makes more new pairs than free slots.
TEST(CompressStream, BlockEndsWhenEveryPairSlotIsTaken) {
    ByteVec source = DeBruijn(89);
    for (int j = 0; j < 89; ++j)
        source.insert(source.end(), {200, 201, static_cast<std::uint8_t>(j)});
    ASSERT_LE(source.size(), kBpeBlockSize);

    test::ReferenceCompressor reference;
    const ByteVec expected = reference.Compress(source);
    ASSERT_EQ(reference.FullTableBlocks(), 1) << "the input must fill the table to test this";

    const ByteVec packed = CompressStream(true, source);
    EXPECT_EQ(packed, expected);
    EXPECT_EQ(ExpandStream(packed, source.size()), source);
    // The pass that filled the table is recorded: code FF stands for (200, 201).
    EXPECT_EQ(ByteVec(packed.begin(), packed.begin() + 5), (ByteVec{0xFE, 0x7F, 0xFE, 200, 201}));
}

}  // namespace
}  // namespace picoran
