#include "formats/stage_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "formats/file_io.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(StageFile, SavedStageOpensIntoAnotherStageNormalised) {
    TempDir dir;
    StageDocument doc;
    ResetDocument(doc);
    doc.Colors[3][4][5] = doc.Colors[3][4][6] = 2;
    doc.Shades[3][4][5] = 1;
    doc.Shades[3][4][6] = 6;
    doc.Kinds[3][4][5] = ckTateTop;
    doc.Kinds[3][4][6] = ckTateBottom;
    WriteStageFile(dir / "s.sd2", CopyStage(doc, 3));

    const StageDocument before = doc;
    PutStage(doc, 7, ReadStageFile(dir / "s.sd2"));
    EXPECT_EQ(doc.Shades[7][4][6], 1) << "normalised: the bottom half takes the top's shade";
    EXPECT_EQ(doc.Kinds[7][4][6], ckTateBottom);
    EXPECT_EQ(doc.Shades[7][0][0], 0) << "empty cells read with shade 0";
    EXPECT_EQ(std::memcmp(doc.Colors[3], before.Colors[3], kCellsPerStage), 0);
    EXPECT_EQ(std::memcmp(&doc, &before, kHeaderSize), 0);
}

TEST(StageFile, ClearedStageIsStoredAsItStandsInMemory) {
    TempDir dir;
    StageDocument doc;
    ResetDocument(doc);
    WriteStageFile(dir / "s.sd2", CopyStage(doc, 0));
    const auto bytes = ReadBytes(dir / "s.sd2");
    ASSERT_EQ(bytes.size(), 1728u);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.begin() + 1152, [](auto b) { return b == 255; }));
    EXPECT_TRUE(std::all_of(bytes.begin() + 1152, bytes.end(), [](auto b) { return b == 0; }));
}

TEST(StageFile, ShortFileIsRefusedAndLongerFileTakesItsFirstBytes) {
    TempDir dir;
    WriteBytes(dir / "short.sd2", std::vector<std::uint8_t>(1727, 0));
    try {
        ReadStageFile(dir / "short.sd2");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::TooShort);
    }
    std::vector<std::uint8_t> work(27708, 0);
    work[0] = 4;
    WriteBytes(dir / "work.wr2", work);
    EXPECT_EQ(ReadStageFile(dir / "work.wr2").Colors[0][0], 4);
}

}  // namespace
}  // namespace picoran
