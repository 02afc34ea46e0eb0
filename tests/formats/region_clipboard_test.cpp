/*
 * Checks the byte form in which a rectangular piece of a stage passes through the clipboard. One
 * region is compared with literal bytes, a mixed one goes out through EncodeRegion and back
 * through DecodeRegion, and a table of spoiled copies must give the stated RegionReadError. The
 * spoiled copies start from encoder output, so the literal-byte test is what pins down the offsets
 * they change.
 */
#include "formats/region_clipboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace picoran {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A 2 x 1 region: one horizontal block of colour 3, shade 7.
StageRegion YokoRegion() {
    StageRegion region;
    region.columns = 2;
    region.rows = 1;
    region.cells = {{3, 7, ckYokoLeft}, {3, 7, ckYokoRight}};
    region.taken = {1, 1};
    return region;
}

// Seven header bytes come first: four of signature, then version, columns and rows. Four bytes per
// cell follow, for taken, colour, shade and kind, so this region takes 7 + 2 * 4 = 15 bytes.
TEST(RegionClipboard, EncodesTheLayoutByteForByte) {
    EXPECT_EQ(EncodeRegion(YokoRegion()),
              (Bytes{'P', 'C', 'R', 'G', 1, 2, 1, 1, 3, 7, ckYokoLeft, 1, 3, 7, ckYokoRight}));
}

TEST(RegionClipboard, DecodesWhatItEncodesWithEmptyAndUntakenCells) {
    StageRegion region;
    region.columns = 3;
    region.rows = 2;
    // Cells run column by column: with 2 rows, index 2 is column 1, row 0 and index 3 is column 1,
    // row 1, so the top and bottom halves touch as a whole block must.
    region.cells = {{NoColor, 0, ckMini}, {9, 5, ckMini},        {2, 1, ckTateTop},
                    {2, 1, ckTateBottom}, {NoColor, -1, ckMini}, {9, 0, ckMini}};
    region.taken = {1, 1, 1, 1, 0, 1};
    StageRegion back;
    ASSERT_EQ(DecodeRegion(EncodeRegion(region), back), RegionReadError::None);
    EXPECT_EQ(back, region);
}

// Clipboard bytes come from any program: each fault is named and leaves the
// region as it was.
TEST(RegionClipboard, RefusesBytesItCannotTrust) {
    const Bytes good = EncodeRegion(YokoRegion());
    struct Case {
        const char* name;
        std::function<void(Bytes&)> spoil;
        RegionReadError error;
    };
    // Bytes 7 to 10 are the first cell and 11 to 14 the second. Bad codes go into both cells at
    // once, so the halves still match and the code itself is the fault. Width 25 would need 25 * 4
    // = 100 cell bytes, yet Malformed is expected rather than TooShort: dimensions are judged
    // before length.
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, RegionReadError::TooShort},
        {"header cut", [](Bytes& b) { b.resize(6); }, RegionReadError::TooShort},
        {"cells cut", [](Bytes& b) { b.pop_back(); }, RegionReadError::TooShort},
        {"trailing byte", [](Bytes& b) { b.push_back(0); }, RegionReadError::Malformed},
        {"signature", [](Bytes& b) { b[0] = 'X'; }, RegionReadError::NotRegion},
        {"later version", [](Bytes& b) { b[4] = 2; }, RegionReadError::UnknownVersion},
        {"no columns", [](Bytes& b) { b[5] = 0; }, RegionReadError::Malformed},
        {"wider than a stage", [](Bytes& b) { b[5] = 25; }, RegionReadError::Malformed},
        {"taken flag", [](Bytes& b) { b[7] = 2; }, RegionReadError::Malformed},
        {"nothing taken", [](Bytes& b) { b[7] = b[11] = 0; }, RegionReadError::Malformed},
        {"half not taken", [](Bytes& b) { b[11] = 0; }, RegionReadError::Malformed},
        {"lone half", [](Bytes& b) { b[14] = ckMini; }, RegionReadError::Malformed},
        {"halves of two blocks", [](Bytes& b) { b[14] = ckTateBottom; },
         RegionReadError::Malformed},
        {"halves of two colours", [](Bytes& b) { b[12] = 4; }, RegionReadError::Malformed},
        {"halves of two shades", [](Bytes& b) { b[13] = 2; }, RegionReadError::Malformed},
        // Codes that no stage holds, as a stage file's rules have them.
        {"colour -5", [](Bytes& b) { b[8] = b[12] = 0xFB; }, RegionReadError::Malformed},
        {"colour 10", [](Bytes& b) { b[8] = b[12] = 10; }, RegionReadError::Malformed},
        {"shade 10", [](Bytes& b) { b[9] = b[13] = 10; }, RegionReadError::Malformed},
        {"kind 99", [](Bytes& b) { b[10] = b[14] = 99; }, RegionReadError::Malformed},
        {"black of shade 2", [](Bytes& b) { b[8] = b[12] = 9, b[9] = b[13] = 2; },
         RegionReadError::Malformed},
        {"empty half", [](Bytes& b) { b[8] = b[12] = 0xFF; }, RegionReadError::Malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = good;
        c.spoil(bytes);
        StageRegion region = YokoRegion();
        // The position is not in the bytes, so a refused decode that replaced or reset the region
        // would lose this 5.
        region.column = 5;
        const StageRegion before = region;
        EXPECT_EQ(DecodeRegion(bytes, region), c.error);
        EXPECT_EQ(region, before);
    }
}

}  // namespace
}  // namespace picoran
