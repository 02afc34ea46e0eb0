/*
 * Checks how ExpandStream reads a stream of blocks, each a code table, a four-byte length and
 * packed bytes. Good streams, written by hand or made by CompressStream, must give their source
 * back; damaged ones go through ExpectMalformed, which wants a FileError of the Malformed kind.
 * The last tests pin two limits on the output, the block's own and the caller's maxSize.
 */
#include "formats/bpe_expand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "byte_text.h"
#include "formats/bpe_compress.h"
#include "formats/file_io.h"

namespace picoran {
namespace {

using ByteVec = std::vector<std::uint8_t>;

using test::Text;

void ExpectMalformed(const ByteVec& packed, std::size_t maxSize, const std::string& why) {
    try {
        ExpandStream(packed, maxSize);
        // This records the failure without stopping, so the cases after an accepted stream still
        // run.
        ADD_FAILURE() << "accepted: " << why;
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::Malformed) << why;
    }
}

TEST(ExpandStream, ReadsTheDocumentedExample) {
    const ByteVec packed = {0xFE, 0x7F, 0xFD, 0xFF, 0xFF, 0x00, 0x61,
                            0x62, 0x02, 0x00, 0x00, 0x00, 0xFE, 0xFE};
    // FE stands for (FF, FF) and FF for (61, 62), so each of the two packed bytes unfolds to four
    // letters.
    EXPECT_EQ(ExpandStream(packed, 100), Text("abababab"));
}

TEST(ExpandStream, NoBlocksIsNothing) { EXPECT_TRUE(ExpandStream({}, 0).empty()); }

TEST(ExpandStream, BlocksFollowOneAnother) {
    // More than the 8192 bytes one block can hold, so the stream needs a second block.
    ByteVec source(9000);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<std::uint8_t>(i * 7 % 13);
    EXPECT_EQ(ExpandStream(CompressStream(true, source), source.size()), source);
}

// A stream cut anywhere inside its one block (its table, length or bytes) is refused.
TEST(ExpandStream, RefusesEveryCutOfABlock) {
    const ByteVec packed = CompressStream(true, Text("abcabcabcabc the end"));
    // Starts at 1 because a cut to zero bytes leaves a valid stream without blocks.
    for (std::size_t n = 1; n < packed.size(); ++n)
        ExpectMalformed(ByteVec(packed.begin(), packed.begin() + n), 1000,
                        "cut at " + std::to_string(n));
}

TEST(ExpandStream, RefusesBrokenTablesAndLengths) {
    struct Case {
        const char* why;
        ByteVec packed;
    };
    const Case cases[] = {
        {"a length past the end", {0xFE, 0x7F, 0xFE, 0xFF, 0x05, 0x00, 0x00, 0x00, 0x61}},
        {"a negative length", {0xFE, 0x7F, 0xFE, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x61}},
        {"a literal run past code 255", {0xFE, 0x7F, 0xFE, 0xFF, 0xFE}},
        {"a run marker taking the codes past 256", {0xFE, 0xFE, 0xFE}},
        {"a group of entries past code 255", {0xFE, 0x7F, 0xFD, 0x03, 0x61, 0x62, 0x61, 0x62}},
        // Code FF stands for (FF, 61): its expansion never ends.
        {"a code that contains itself on the left",
         {0xFE, 0x7F, 0xFD, 0xFE, 0x00, 0xFF, 0x61, 0x01, 0x00, 0x00, 0x00, 0xFF}},
        {"a code that contains itself on the right",
         {0xFE, 0x7F, 0xFD, 0xFE, 0x00, 0x61, 0xFF, 0x01, 0x00, 0x00, 0x00, 0xFF}},
    };
    for (const auto& c : cases) ExpectMalformed(c.packed, 1u << 20, c.why);
}

// Codes that nest, each standing for two of the one before: a single code of a
// few-byte archive could ask for any amount of memory. A block never expands
// past the block size the compressor works in.
TEST(ExpandStream, RefusesABlockThatExpandsPastTheBlockSize) {
    // Codes 80 and up form one group of depth pairs: 80 is (61, 61), 81 is (80, 80) and so on. A
    // literal run then fills the table up to code 255, and the single packed byte is the last pair
    // code. It unfolds to 2 to the power of depth bytes: 8192 for 13, 16384 for 14.
    auto nested = [](int depth) {
        ByteVec packed = {0xFE, 0x7F, static_cast<std::uint8_t>(depth - 1), 0x61, 0x61};
        for (int d = 1; d < depth; ++d) packed.insert(packed.end(), 2, 0x80 + d - 1);
        packed.push_back(static_cast<std::uint8_t>(0x7F + 256 - 128 - depth));
        packed.insert(packed.end(),
                      {0x01, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(0x80 + depth - 1)});
        return packed;
    };
    EXPECT_EQ(ExpandStream(nested(13), 1u << 30), ByteVec(8192, 0x61));
    ExpectMalformed(nested(14), 1u << 30, "16384 bytes from one block");
}

TEST(ExpandStream, RefusesMoreThanTheStatedSize) {
    const ByteVec packed = CompressStream(true, ByteVec(1000, 0x41));
    EXPECT_EQ(ExpandStream(packed, 1000).size(), 1000u);
    // The limit refuses the stream; it does not shorten the result.
    ExpectMalformed(packed, 999, "one byte too many");
}

}  // namespace
}  // namespace picoran
