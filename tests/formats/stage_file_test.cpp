/*
 * Checks the file that holds a single stage: CopyStage lifts a stage out of a document,
 * WriteStageFile stores its planes, and ReadStageFile returns planes that PutStage lays into any
 * stage slot. Writing keeps the planes as they are in memory, while reading normalises them, so a
 * stage read back may differ from the one saved.
 */
#include "formats/stage_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "formats/file_io.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
namespace fs = std::filesystem;

TEST(StageFile, SavedStageOpensIntoAnotherStageNormalised) {
    TempDir dir;
    StageDocument doc;
    ResetDocument(doc);
    doc.Colors[3][4][5] = doc.Colors[3][4][6] = 2;
    doc.Shades[3][4][5] = 1;
    // The two halves get different shades on purpose, 1 above and 6 below, so that the reader has
    // something to normalise.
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
    // PutStage may touch stage 7 alone; the header, names and stage count included, stays as it
    // was.
    EXPECT_EQ(std::memcmp(&doc, &before, kHeaderSize), 0);
}

TEST(StageFile, ClearedStageIsStoredAsItStandsInMemory) {
    TempDir dir;
    StageDocument doc;
    ResetDocument(doc);
    WriteStageFile(dir / "s.sd2", CopyStage(doc, 0));
    const auto bytes = ReadBytes(dir / "s.sd2");
    // Three planes of 24 * 24 = 576 bytes. The first 1152 bytes are colours and shades, both -1 in
    // a cleared stage and so stored as 255; the last 576 are kinds, 0 for ckMini.
    ASSERT_EQ(bytes.size(), 1728u);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.begin() + 1152, [](auto b) { return b == 255; }));
    EXPECT_TRUE(std::all_of(bytes.begin() + 1152, bytes.end(), [](auto b) { return b == 0; }));
}

// A stage file is 1728 bytes, no more and no less: a work file or a file of
// gigabytes is not taken as a stage, and the longer file is refused unread.
TEST(StageFile, FileOfAnyOtherSizeIsRefused) {
    TempDir dir;
    const struct {
        const char* name;
        std::uint64_t size;
        FileErrorKind kind;
    } cases[] = {
        {"short.sd2", 1727, FileErrorKind::TooShort},
        {"work.wr2", 27708, FileErrorKind::TooLarge},
        {"one-more.sd2", 1729, FileErrorKind::TooLarge},
        {"sparse.sd2", 2ULL << 30, FileErrorKind::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir / c.name, {});
        // The file is created empty and then stretched, so sizes one byte either side of 1728 and
        // one of 2 GiB cost the test next to nothing.
        fs::resize_file(dir / c.name, c.size);  // sparse: no disk space taken
        try {
            ReadStageFile(dir / c.name);
            ADD_FAILURE() << "taken";
        } catch (const FileError& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace picoran
