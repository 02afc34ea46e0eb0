// The recovery copy: a document edited, encoded, decoded and restored comes
// back whole; a copy damaged in any way is refused.
#include "editor/recovery_copy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "editor/working_document.h"
#include "model/stage_cells.h"
#include "support/document_image.h"
#include "support/first_form_copy.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

using test::ImageOf;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

bool SameSnapshot(const RecoverySnapshot& a, const RecoverySnapshot& b) {
    return std::memcmp(&a.record, &b.record, sizeof(a.record)) == 0 &&
           a.currentStage == b.currentStage && a.stageCount == b.stageCount &&
           a.themeName == b.themeName && a.authorName == b.authorName &&
           a.themeNameAsRead == b.themeNameAsRead && a.authorNameAsRead == b.authorNameAsRead &&
           a.filePath == b.filePath && a.versionRead == b.versionRead && a.fileStamp == b.fileStamp;
}

class RecoveryCopyTest : public ::testing::Test {
  protected:
    // A work file opened, then edited in cells, names and stage count.
    void SetUp() override {
        StageDocument written{};
        ResetDocument(written);
        WriteName(written.ThemeName, "\x81\xff\x82");  // not valid text: kept as bytes
        written.LastStage = 4;
        WriteBytes(dir.path() / "テーマ.wr2", ImageOf(written));
        edited.Open(dir.path() / "テーマ.wr2");
        edited.SetCurrentStage(2);
        edited.Place(Brush{shYoko, 3, 1}, 5, 6);
        edited.SetAuthorName("typed");
        edited.SetStageCount(9);
    }

    TempDir dir;
    WorkingDocument edited;
};

TEST_F(RecoveryCopyTest, RestoredDocumentIsTheEditedOneModifiedAndSavesToItsFile) {
    const std::vector<std::uint8_t> copy = EncodeRecoveryCopy(edited.Snapshot());
    const std::optional<RecoverySnapshot> decoded = DecodeRecoveryCopy(copy);
    ASSERT_TRUE(decoded);

    WorkingDocument restored;
    restored.Restore(*decoded);
    EXPECT_TRUE(SameSnapshot(restored.Snapshot(), edited.Snapshot()));
    EXPECT_TRUE(restored.IsModified());
    EXPECT_FALSE(restored.CanUndo());
    EXPECT_EQ(restored.FilePath(), dir.path() / "テーマ.wr2");

    // Saving it writes what saving the edited document would have written.
    restored.Save();
    EXPECT_FALSE(restored.IsModified());
    edited.SaveAs(dir.path() / "edited.wr2");
    EXPECT_EQ(ReadBytes(dir.path() / "テーマ.wr2"), ReadBytes(dir.path() / "edited.wr2"));
}

TEST_F(RecoveryCopyTest, NewDocumentRestoresUnnamedWithoutVersion) {
    WorkingDocument fresh;
    fresh.Place(Brush{shMini, 0, 0}, 0, 0);
    const auto decoded = DecodeRecoveryCopy(EncodeRecoveryCopy(fresh.Snapshot()));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->filePath.empty());
    EXPECT_FALSE(decoded->versionRead);
}

// The copy keeps the work file as the work came from it: a file written by
// another program since counts as changed in the restored document, and a
// copy of the first form, which kept no stamp, counts every file as changed.
TEST_F(RecoveryCopyTest, CopyKeepsTheFileAsTheWorkCameFromIt) {
    const std::vector<std::uint8_t> copy = EncodeRecoveryCopy(edited.Snapshot());
    ASSERT_TRUE(edited.Snapshot().fileStamp);
    WorkingDocument restored;
    restored.Restore(*DecodeRecoveryCopy(copy));
    EXPECT_EQ(restored.Snapshot().fileStamp, edited.Snapshot().fileStamp);
    EXPECT_FALSE(restored.FileChangedOnDisk());

    StageDocument other{};
    ResetDocument(other);
    WriteBytes(dir.path() / "another.wr2", ImageOf(other));
    std::filesystem::rename(dir.path() / "another.wr2", dir.path() / "テーマ.wr2");
    // Written later, as a clock with coarse steps (Windows) still tells.
    const std::filesystem::path path = dir.path() / "テーマ.wr2";
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
    restored.Restore(*DecodeRecoveryCopy(copy));
    EXPECT_TRUE(restored.FileChangedOnDisk()) << "written by another program after the copy";

    const std::optional<RecoverySnapshot> first = DecodeRecoveryCopy(test::FirstFormCopy(copy));
    ASSERT_TRUE(first);
    RecoverySnapshot expected = edited.Snapshot();
    expected.fileStamp.reset();
    EXPECT_TRUE(SameSnapshot(*first, expected));
    restored.Restore(*first);
    EXPECT_TRUE(restored.FileChangedOnDisk());
}

TEST_F(RecoveryCopyTest, DamagedCopiesAreRefused) {
    const std::vector<std::uint8_t> copy = EncodeRecoveryCopy(edited.Snapshot());
    // Cut short: a copy written in part is never believed.
    std::vector<std::size_t> sizes = {0, 1, 19, 20, copy.size() - 9, copy.size() - 8};
    for (std::size_t size = 27; size < copy.size(); size += 251) sizes.push_back(size);
    for (std::size_t size = copy.size() - 80; size < copy.size(); ++size) sizes.push_back(size);
    for (std::size_t size : sizes)
        EXPECT_FALSE(DecodeRecoveryCopy(std::span(copy).first(size))) << "cut to " << size;
    std::vector<std::uint8_t> longer = copy;
    longer.push_back(0);
    EXPECT_FALSE(DecodeRecoveryCopy(longer));
    // One byte changed anywhere.
    for (std::size_t at = 0; at < copy.size(); at += 97) {
        std::vector<std::uint8_t> changed = copy;
        changed[at] ^= 0x10;
        EXPECT_FALSE(DecodeRecoveryCopy(changed)) << "byte " << at;
    }
}

TEST_F(RecoveryCopyTest, ValuesOutOfRangeAreRefusedEvenWithARightChecksum) {
    for (const auto& spoil : std::initializer_list<void (*)(RecoverySnapshot&)>{
             [](RecoverySnapshot& s) { s.currentStage = kStageCount; },
             [](RecoverySnapshot& s) { s.stageCount = 0; },
             [](RecoverySnapshot& s) { s.stageCount = kStageCount + 1; },
             [](RecoverySnapshot& s) { s.themeName = std::string(18, 'x'); },
         }) {
        RecoverySnapshot snapshot = edited.Snapshot();
        spoil(snapshot);
        EXPECT_FALSE(DecodeRecoveryCopy(EncodeRecoveryCopy(snapshot)));
    }
}

}  // namespace
}  // namespace picoran
