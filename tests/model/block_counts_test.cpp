/*
 * Checks the counter texts that CountBlocks and CounterText give for a few hand-placed cells.
 * CountersOf writes the cells straight into the planes of stage 0 of a reset document, counts that
 * stage and returns one text per colour, indexed by colour code, so a test reads just the entries
 * it cares about.
 */
#include "model/block_counts.h"

#include <gtest/gtest.h>

namespace picoran {
namespace {

struct PlacedCell {
    int c, r, color, shade;
    CellKind kind;
};

// The cells index the planes directly, so c and r must lie inside the grid, while color and shade
// may be bad codes.
std::vector<std::string> CountersOf(std::initializer_list<PlacedCell> cells) {
    StageDocument doc;
    ResetDocument(doc);
    for (const auto& x : cells) {
        doc.Colors[0][x.c][x.r] = static_cast<std::int8_t>(x.color);
        doc.Shades[0][x.c][x.r] = static_cast<std::int8_t>(x.shade);
        doc.Kinds[0][x.c][x.r] = x.kind;
    }
    const BlockCounts counts = CountBlocks(doc, 0);
    std::vector<std::string> texts;
    for (int k = 0; k < kColorCount; ++k) texts.push_back(CounterText(counts, k));
    return texts;
}

TEST(BlockCounts, CountsEachBlockOnceAtItsAnchor) {
    EXPECT_EQ(CountersOf({})[0], "0/0");
    EXPECT_EQ(CountersOf({{0, 0, 0, 2, ckMini}})[0], "1/2");
    EXPECT_EQ(CountersOf({{0, 0, 0, 7, ckMini}})[0], "0/1");
    EXPECT_EQ(CountersOf({{0, 0, 0, 0, ckYokoLeft}, {1, 0, 0, 0, ckYokoRight}})[0], "1/2");
    EXPECT_EQ(CountersOf({{0, 0, 0, 0, ckTateTop}, {0, 1, 0, 0, ckTateBottom}})[0], "1/2");
    // The pair of shade 5 adds 0/1 and the mini of shade 4 adds 1/2, which together read 1/3.
    EXPECT_EQ(
        CountersOf({{0, 0, 0, 5, ckYokoLeft}, {1, 0, 0, 5, ckYokoRight}, {5, 5, 0, 4, ckMini}})[0],
        "1/3");
}

TEST(BlockCounts, BlackCountsOnlyForItselfAndBadCodesNowhere) {
    // A shade outside 0..9 draws as an empty cell, so it counts nowhere either.
    const auto texts = CountersOf({{3, 3, 9, 9, ckMini},
                                   {4, 4, 9, 0, ckMini},
                                   {5, 5, 12, 2, ckMini},
                                   {6, 6, -7, 2, ckMini},
                                   {7, 7, 1, 10, ckMini},
                                   {8, 8, 1, -3, ckMini}});
    for (int k = 0; k < 9; ++k) EXPECT_EQ(texts[k], "0/0") << k;
    // Shade 9 adds 0/1 and shade 0 adds 1/2.
    EXPECT_EQ(texts[9], "1/3");
}

}  // namespace
}  // namespace picoran
