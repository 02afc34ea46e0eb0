/*
 * Checks the byte form in which whole stages pass through the clipboard: a short header, then the
 * raw planes of one stage after another. TwoStages supplies the sample for both tests; one checks
 * size, header and a round trip, the other spoils one thing at a time and expects a given
 * StagesReadError with the output vector untouched.
 */
#include "formats/stage_clipboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace picoran {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Two stages: an empty one and one with a horizontal block at (3, 4).
std::vector<StagePlanes> TwoStages() {
    StagePlanes empty{};
    for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) {
            empty.Colors[c][r] = NoColor;
            // Empty cells carry shade -1 here, and the round trip must give that -1 back, whereas
            // reading a stage file turns it into 0.
            empty.Shades[c][r] = -1;
            empty.Kinds[c][r] = ckMini;
        }
    StagePlanes yoko = empty;
    yoko.Colors[3][4] = yoko.Colors[4][4] = 2;
    yoko.Shades[3][4] = yoko.Shades[4][4] = 6;
    yoko.Kinds[3][4] = ckYokoLeft;
    yoko.Kinds[4][4] = ckYokoRight;
    return {empty, yoko};
}

TEST(StageClipboard, EncodesTheLayoutAndDecodesWhatItEncodes) {
    const std::vector<StagePlanes> stages = TwoStages();
    const Bytes bytes = EncodeStages(stages);
    // The header is four signature bytes, a version and a stage count. With 1728 bytes per stage,
    // two stages make 6 + 2 * 1728 = 3462 bytes.
    ASSERT_EQ(bytes.size(), 6 + 2 * sizeof(StagePlanes));
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{'P', 'C', 'S', 'T', 1, 2}));
    // The second stage's colour plane, column 3, row 4, as a stage file holds it.
    EXPECT_EQ(bytes[6 + sizeof(StagePlanes) + 3 * kGridSize + 4], 2);
    std::vector<StagePlanes> back;
    ASSERT_EQ(DecodeStages(bytes, back), StagesReadError::None);
    EXPECT_EQ(back, stages);
}

// Clipboard bytes come from any program: each fault is named and leaves the
// stages as they were.
TEST(StageClipboard, RefusesBytesItCannotTrust) {
    const Bytes good = EncodeStages(TwoStages());
    const std::size_t firstCell = 6;
    // The count is held to its limit before the length is looked at: 17 stages give Malformed
    // although the bytes are far too few for them, while 3, an allowed count, gives TooShort.
    const struct {
        const char* name;
        std::function<void(Bytes&)> spoil;
        StagesReadError error;
    } cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, StagesReadError::TooShort},
        {"header cut", [](Bytes& b) { b.resize(5); }, StagesReadError::TooShort},
        {"stages cut", [](Bytes& b) { b.pop_back(); }, StagesReadError::TooShort},
        {"trailing byte", [](Bytes& b) { b.push_back(0); }, StagesReadError::Malformed},
        {"signature", [](Bytes& b) { b[0] = 'X'; }, StagesReadError::NotStages},
        {"region signature", [](Bytes& b) { b[3] = 'G'; }, StagesReadError::NotStages},
        {"later version", [](Bytes& b) { b[4] = 2; }, StagesReadError::UnknownVersion},
        {"no stages", [](Bytes& b) { b[5] = 0; }, StagesReadError::Malformed},
        {"seventeen stages", [](Bytes& b) { b[5] = 17; }, StagesReadError::Malformed},
        {"count beyond the bytes", [](Bytes& b) { b[5] = 3; }, StagesReadError::TooShort},
        {"colour code", [=](Bytes& b) { b[firstCell] = 40; }, StagesReadError::Malformed},
        {"half block",
         [=](Bytes& b) {
             // Second stage, third plane (kinds), column 4, row 4: the right half of the block
             // becomes a single cell and leaves the left half at column 3 alone.
             b[firstCell + sizeof(StagePlanes) + 2 * kCellsPerStage + 4 * kGridSize + 4] = ckMini;
         },
         StagesReadError::Malformed},
        {"kind code", [=](Bytes& b) { b[firstCell + 2 * kCellsPerStage] = 99; },
         StagesReadError::Malformed},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        Bytes bytes = good;
        bad.spoil(bytes);
        // One stage with a marker colour: a decoder that filled the vector before it had finished
        // checking would change the size to 2 or lose the 7.
        std::vector<StagePlanes> stages(1);
        stages[0].Colors[0][0] = 7;
        EXPECT_EQ(DecodeStages(bytes, stages), bad.error);
        ASSERT_EQ(stages.size(), 1u);
        EXPECT_EQ(stages[0].Colors[0][0], 7);
    }
}

}  // namespace
}  // namespace picoran
