/*
 * Checks how a document becomes a theme file and how one is read back. BuildThemeFile refuses a
 * document if a stage in use has no block that counts, and otherwise packs the whole document
 * image as the single member of an archive; WriteThemeFile puts the same bytes on disk. On the
 * reading side, ReadThemeFile and ReadThemeArchive must stop at the end of the stage data,
 * whatever length the file has or claims.
 */
#include "formats/theme_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/archive.h"
#include "formats/file_io.h"
#include "formats/work_file.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

namespace fs = std::filesystem;
using ByteVec = std::vector<std::uint8_t>;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

void Put(StageDocument& doc, int stage, int column, int row, int color, int shade,
         int kind = ckMini) {
    doc.Colors[stage][column][row] = static_cast<std::int8_t>(color);
    doc.Shades[stage][column][row] = static_cast<std::int8_t>(shade);
    doc.Kinds[stage][column][row] = static_cast<std::int8_t>(kind);
}

// A new document with `stages` in use, each holding one red block.
StageDocument Document(int stages) {
    StageDocument doc{};
    ResetDocument(doc);
    // Stage s gets its block at column s, row s, so a test can empty stage 4 by clearing cell (4,
    // 4). The stage count goes into the header as the last index, hence stages - 1.
    for (int s = 0; s < stages; ++s) Put(doc, s, s, s, 0, 2);
    FillHeader(doc, "author", "theme", stages - 1);
    return doc;
}

TEST(IsThemeBlock, CountsWhatTheGameShowsAsABlock) {
    struct Case {
        int color, shade, kind;
        bool block;
    };
    // Colours 0 to 8 count with shades 0 to 9, but black counts only from shade 5 up. A colour,
    // shade or kind outside its range makes the cell no block at all, whatever the other two
    // values are.
    const Case cases[] = {
        {NoColor, 0, ckMini, false},
        {0, 0, ckMini, true},
        {8, 9, ckYokoRight, true},
        {kBlack, 0, ckMini, false},
        {kBlack, 4, ckTateTop, false},
        {kBlack, 5, ckMini, true},
        {kBlack, 9, ckYokoLeft, true},
        {10, 2, ckMini, false},
        {3, -1, ckMini, false},
        {kBlack, -1, ckMini, false},
        {3, 10, ckMini, false},
        {3, 2, 5, false},
        {3, 2, -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsThemeBlock(c.color, c.shade, c.kind), c.block)
            << c.color << " " << c.shade << " " << c.kind;
}

TEST(EmptyStagesInUse, ExaminesOnlyTheStagesInUse) {
    using Stages = std::vector<int>;
    StageDocument doc = Document(1);
    EXPECT_EQ(EmptyStagesInUse(doc, 0), Stages{}) << "empty stages beyond the count are fine";
    // The second argument is the index of the last stage in use, not a count: 3 examines stages 0
    // to 3, and just stage 0 holds a block.
    EXPECT_EQ(EmptyStagesInUse(doc, 3), (Stages{1, 2, 3}));

    doc = Document(16);
    EXPECT_EQ(EmptyStagesInUse(doc, 15), Stages{});
    Put(doc, 4, 4, 4, NoColor, 0);
    Put(doc, 9, 9, 9, NoColor, 0);
    EXPECT_EQ(EmptyStagesInUse(doc, 15), (Stages{4, 9}));
    EXPECT_EQ(EmptyStagesInUse(doc, 40), (Stages{4, 9})) << "a stage count out of range is limited";
    // Stage indices start at 0 but the message counts from 1, so 4 and 9 are shown as 5 and 10.
    EXPECT_EQ(EmptyStagesMessage({4, 9}), std::string(kEmptyStageMessage) + "\n（ステージ 5, 10）");
}

TEST(EmptyStagesInUse, BlackOnePointBlocksDoNotCount) {
    StageDocument doc = Document(2);
    Put(doc, 1, 1, 1, NoColor, 0);
    // c % 5 runs through shades 0 to 4, giving a full row of 24 black cells that still leaves the
    // stage empty. The single black cell of shade 7 added below is enough to fill it.
    for (int c = 0; c < kGridSize; ++c) Put(doc, 1, c, 10, kBlack, c % 5);
    EXPECT_EQ(EmptyStagesInUse(doc, 1), std::vector<int>{1});
    Put(doc, 1, 23, 23, kBlack, 7);
    EXPECT_TRUE(EmptyStagesInUse(doc, 1).empty());
}

TEST(BuildThemeFile, HoldsTheWholeDocumentImageAsItsOneMember) {
    StageDocument doc = Document(2);
    // The filler bytes get odd values so that the comparison at the end fails if the image is
    // rebuilt field by field instead of copied whole.
    doc.Gap1[1] = 0x5A;
    doc.Gap2[0] = 0x33;
    Put(doc, 15, 7, 7, 4, 1);  // beyond the stages in use, written all the same
    const ByteVec archive = BuildThemeFile(doc);

    const ArchiveDirectory d = ReadArchiveDirectory(archive, "t");
    EXPECT_TRUE(d.compressed);
    ASSERT_EQ(d.entries.size(), 1u);
    EXPECT_EQ(d.entries[0].storedName, "blockstg.bss");
    EXPECT_EQ(d.entries[0].dataOffset, 524u);
    // Nothing follows the member: its data starts at byte 524 and runs for storedSize bytes to the
    // end of the archive.
    EXPECT_EQ(archive.size(), 524u + d.entries[0].storedSize);
    EXPECT_EQ(ExtractMember(archive, d, d.entries[0], "t"),
              ByteVec(Bytes(doc), Bytes(doc) + kDocumentSize));
}

TEST(BuildThemeFile, RefusesAStageInUseWithoutBlocks) {
    StageDocument doc = Document(3);
    Put(doc, 2, 2, 2, NoColor, 0);
    try {
        BuildThemeFile(doc);
        FAIL() << "accepted an empty stage";
    } catch (const EmptyStageError& e) {
        // The exception gives the stage as an index from 0, and its text names no stage.
        EXPECT_EQ(e.stage(), 2);
        EXPECT_STREQ(
            e.what(),
            "ブロックが存在しないステージが含まれているので\nテーマファイルは作成できません。");
    }
}

// The member is built in memory: nothing appears in the current folder, and a
// file there that happens to bear the member's name is left alone.
class WriteThemeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(cwd);
        fs::create_directories(out);
        // The current folder belongs to the whole process, so it is remembered here and put back
        // in TearDown. The marker file with the member's name shows whether building an archive
        // writes into that folder.
        previous_ = fs::current_path();
        fs::current_path(cwd);
        WriteBytes(cwd / "blockstg.bss", {42});
    }
    // EXPECT rather than ASSERT keeps going after a failure, so the old folder is still restored.
    // That must happen before dir is destroyed, or the process would be left standing in a folder
    // being removed.
    void TearDown() override {
        EXPECT_EQ(ReadBytes(cwd / "blockstg.bss"), ByteVec({42}));
        EXPECT_EQ(std::distance(fs::directory_iterator(cwd), fs::directory_iterator()), 1);
        fs::current_path(previous_);
    }

    // Declared before cwd and out because both are initialised from it, and members are
    // initialised in order of declaration.
    TempDir dir;
    const fs::path cwd = dir / "cwd";
    const fs::path out = dir / "out";

  private:
    fs::path previous_;
};

TEST_F(WriteThemeFileTest, WritesTheArchiveAndReportsTheMember) {
    const StageDocument doc = Document(4);
    std::vector<std::tuple<int, int, fs::path>> calls;
    WriteThemeFile(out / "t.bt2", doc,
                   [&](int i, int n, const fs::path& source) { calls.emplace_back(i, n, source); });
    EXPECT_EQ(ReadBytes(out / "t.bt2"), BuildThemeFile(doc));
    // The callback is told of one member, number 1 of 1, with the bare member name as its source.
    EXPECT_EQ(calls, (std::vector<std::tuple<int, int, fs::path>>{{1, 1, "blockstg.bss"}}));
}

TEST_F(WriteThemeFileTest, RefusalLeavesAnEarlierThemeFile) {
    WriteBytes(out / "t.bt2", {1, 2, 3});
    StageDocument doc = Document(1);
    // This replaces the stage's one red block with a black cell of shade 3, which does not count,
    // so the stage is now empty for a theme.
    Put(doc, 0, 0, 0, kBlack, 3);
    EXPECT_THROW(WriteThemeFile(out / "t.bt2", doc), EmptyStageError);
    EXPECT_EQ(ReadBytes(out / "t.bt2"), ByteVec({1, 2, 3}));
}

// A theme file is read only as far as its stage data: a hostile file costs
// neither time nor memory, however large it is or states it is.
TEST(ReadThemeFile, ReadsNoFurtherThanTheStageData) {
    TempDir dir;
    const ByteVec theme = BuildThemeFile(Document(3));
    // Takes the bytes by value and returns the changed copy, so theme and magicOnly stay intact
    // for the other cases. The value is stored low byte first.
    const auto set = [](ByteVec bytes, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return bytes;
    };
    constexpr std::size_t kEntry = kArchiveHeaderSize;
    constexpr std::uint64_t kHuge = 2ULL << 30;  // sparse: no disk space taken
    ByteVec magicOnly(kArchiveHeaderSize + kArchiveEntrySize, 0);
    std::copy(kArchiveMagic.begin(), kArchiveMagic.end(), magicOnly.begin() + 4);
    // Every file is stretched to 2 GiB. The first is a good theme followed by zeros and must load;
    // the others have one field altered. The field at kEntry + 8 is the length the data claims to
    // unpack to, which must equal the document size of 27708 before anything is unpacked.
    const struct {
        const char* name;
        ByteVec bytes;
        std::uint64_t size;  // the file is made this long with zeros
        std::optional<FileErrorKind> refusal;
        const char* says;
    } cases[] = {
        {"trailing.bt2", theme, kHuge, std::nullopt, ""},
        {"magic.bt2", set(magicOnly, 8, 1), kHuge, FileErrorKind::UnknownVersion,
         kUnknownFormatMessage},
        {"many.bt2", set(magicOnly, 8, 0x7fffffff), kHuge, FileErrorKind::UnknownVersion,
         kUnknownFormatMessage},
        {"bomb.bt2", set(theme, kEntry + 8, 0x7fffffff), kHuge, FileErrorKind::Malformed,
         "the stage data states 2147483647 bytes, not 27708"},
        {"far.bt2", set(theme, kEntry, 1u << 30), kHuge, FileErrorKind::Malformed,
         "the stage data lies beyond where a theme file holds it"},
        {"long.bt2", set(theme, kEntry + 4, 1u << 30), kHuge, FileErrorKind::Malformed,
         "the stage data lies beyond where a theme file holds it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir / c.name, c.bytes);
        fs::resize_file(dir / c.name, c.size);
        const auto start = std::chrono::steady_clock::now();
        try {
            const StageDocument doc = ReadThemeFile(dir / c.name);
            // A load that succeeds must belong to the case without a refusal; in the handler, a
            // throw in that same case fails because an empty optional equals no kind.
            EXPECT_FALSE(c.refusal);
            EXPECT_EQ(doc.Colors[2][2][2], 0);
            EXPECT_EQ(doc.LastStage, 2);
        } catch (const FileError& e) {
            EXPECT_EQ(c.refusal, e.kind());
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        // The time limit is what catches a reader that goes through the full 2 GiB, since the
        // results alone could still be right.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    }
}

// A theme file's stage data is read whole, but nothing after it; an archive
// of other members is left to read on.
TEST(ReadThemeArchive, TakesTheStageDataAndLeavesOtherArchives) {
    TempDir dir;
    ByteVec theme = BuildThemeFile(Document(2));
    const std::size_t size = theme.size();
    theme.resize(size + 1000, 7);
    WriteBytes(dir / "t.bt2", theme);
    InputFile themeInput(dir / "t.bt2");
    const std::optional<ThemeArchive> read = ReadThemeArchive(themeInput);
    ASSERT_TRUE(read);
    // The 1000 bytes of 7 added after the archive must not turn up in the bytes read.
    EXPECT_EQ(read->bytes, ByteVec(theme.begin(), theme.begin() + static_cast<long>(size)));
    EXPECT_TRUE(IsThemeArchive(read->directory));

    const ByteVec data(10, 1);
    const ArchiveMemberData members[] = {{"a", data}, {"b", data}};
    const ByteVec archive = BuildArchive(members, false);
    WriteBytes(dir / "a.arc", archive);
    InputFile archiveInput(dir / "a.arc");
    EXPECT_FALSE(ReadThemeArchive(archiveInput));
    // The same InputFile is used after ReadThemeArchive has declined it, so whatever that call
    // read must still be part of the full archive returned here.
    EXPECT_EQ(ReadArchiveFile(archiveInput), archive);
}

}  // namespace
}  // namespace picoran
