/*
 * Pins the byte layout of the stage document and the helpers that reset it, limit its last stage
 * and read or write its names. Several tests look at raw bytes, because the layout counts as much
 * as the values. Others fill the memory with a marker first, to show which bytes a helper leaves
 * unwritten.
 */
#include "model/document.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace picoran {
namespace {

TEST(DocumentLayout, CellAddressesFollowStageColumnRow) {
    StageDocument doc{};
    const auto* base = Bytes(doc);
    // Cell [2][5][7] is 2 * 576 + 5 * 24 + 7 = 1279 bytes into its plane, and the 60 header bytes
    // bring it to 1339. The next planes follow 9216 bytes apart, with no gap.
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&doc.Colors[2][5][7]) - base, 1339);
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&doc.Shades[2][5][7]) - base, 1339 + 9216);
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&doc.Kinds[2][5][7]) - base, 1339 + 18432);
}

TEST(DocumentLayout, IntegersAreLittleEndianBytes) {
    StageDocument doc{};
    doc.Version = 122;
    doc.LastStage = -2;
    const auto* b = Bytes(doc);
    EXPECT_EQ(std::vector<int>(b + 12, b + 16), (std::vector<int>{122, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(b + 56, b + 60), (std::vector<int>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(doc.LastStage, -2);
}

TEST(ResetDocument, EmptiesPlanesAndSetsOnlyItsHeaderFields) {
    StageDocument doc;
    // A marker other than 0 and 255 shows which bytes the reset leaves alone.
    std::memset(&doc, 0xAA, sizeof doc);
    ResetDocument(doc);
    const auto* b = Bytes(doc);

    EXPECT_EQ(std::memcmp(b, "ZUZ4STG\0", 8), 0);
    EXPECT_EQ(b[8], 0xAA) << "the ninth signature byte is not written";
    for (int i : {9, 10, 11, 54, 55}) EXPECT_EQ(b[i], 0xAA) << "gap byte " << i;
    EXPECT_EQ(doc.Version, 122);
    EXPECT_EQ(doc.Reserved, 0);
    EXPECT_EQ(doc.LastStage, 15);
    EXPECT_EQ(doc.AuthorName[0], 0);
    EXPECT_EQ(doc.AuthorName[1], 0xAA) << "only the terminator of an empty name is written";
    EXPECT_EQ(doc.ThemeName[0], 0);
    // Colors and Shades come first and hold 255, which reads as -1 in a signed byte; Kinds follows
    // with 0.
    for (std::size_t i = kHeaderSize; i < kHeaderSize + 2 * kPlaneSize; ++i)
        ASSERT_EQ(b[i], 255) << i;
    for (std::size_t i = kHeaderSize + 2 * kPlaneSize; i < kDocumentSize; ++i)
        ASSERT_EQ(b[i], 0) << i;
}

TEST(ClampedLastStage, LimitsStoredValueToStageRange) {
    StageDocument doc{};
    for (auto [stored, expected] : std::vector<std::pair<int, int>>{
             {0, 0}, {15, 15}, {20, 15}, {-1, 0}, {INT32_MIN, 0}, {INT32_MAX, 15}}) {
        doc.LastStage = stored;
        EXPECT_EQ(ClampedLastStage(doc), expected) << stored;
    }
}

TEST(Names, ReadStopsAtFirstZeroOrAfterSeventeenBytes) {
    NameField field;
    std::memcpy(field, "ABC\0XYZ\0\0\0\0\0\0\0\0\0\0", 17);
    EXPECT_EQ(ReadName(field), "ABC");
    // All 17 bytes are text here, so the read must stop at the field's size without a terminator.
    std::memcpy(field, "0123456789ABCDEFG", 17);
    EXPECT_EQ(ReadName(field), "0123456789ABCDEFG");
}

TEST(Names, WriteKeepsBytesAfterTheTerminator) {
    NameField field;
    std::memset(field, 'x', sizeof field);
    WriteName(field, "ab");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 17),
              std::string("ab\0xxxxxxxxxxxxxx", 17));
    WriteName(field, "0123456789ABCDEFGHIJ");  // longer than the field: 17 bytes, no terminator
    EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 17), "0123456789ABCDEFG");
}

// Each call starts with the text "keep", so an unknown code shows as untouched text. Code 255 is
// unknown: a stored byte for no colour must be widened with its sign to arrive as -1.
TEST(Names, ColorAndShadeNamesFollowTheirTables) {
    struct Case {
        void (*fn)(std::int32_t, std::string&);
        std::int32_t code;
        const char* expected;
    };
    const Case cases[] = {
        {ColorName, -1, "----"},    {ColorName, 0, "赤"},         {ColorName, 8, "群青"},
        {ColorName, 9, "黒"},       {ColorName, 255, "keep"},     {ColorName, 10, "keep"},
        {ShadeName, -1, "----"},    {ShadeName, 0, "暗い"},       {ShadeName, 3, "やや明るい"},
        {ShadeName, 7, "普通(0p)"}, {ShadeName, 9, "明るい(0p)"}, {ShadeName, 10, "keep"},
        {ShadeName, -2, "keep"},
    };
    for (const auto& c : cases) {
        std::string text = "keep";
        c.fn(c.code, text);
        EXPECT_EQ(text, c.expected) << c.code;
    }
}

}  // namespace
}  // namespace picoran
