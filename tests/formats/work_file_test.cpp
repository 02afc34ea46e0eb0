/*
 * Checks loading and saving of work files, which hold a full document as a 60-byte header and
 * three planes for 16 stages. LoadWorkFile picks its path by the version at byte 12: current files
 * are taken as they are, slightly older ones have black cells adjusted, and legacy ones are
 * converted from a smaller grid. Loading also normalises cells, and a refused file must leave the
 * caller's document unchanged. FileOfVersion and LegacyFile make the inputs that the writer cannot
 * produce.
 */
#include "formats/work_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "formats/file_io.h"
#include "support/document_image.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

using test::ImageOf;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

StageDocument NewDocument() {
    StageDocument doc{};
    ResetDocument(doc);
    return doc;
}

// A file of `size` bytes whose version field holds `version`, as far as the file reaches.
std::vector<std::uint8_t> FileOfVersion(std::int32_t version, std::size_t size) {
    // At least 16 bytes are allotted first so that the version at 12 to 15 can be copied whole,
    // then the buffer is cut. For size 15 the version loses its last byte, which is the case
    // ReadFileHeader is tested with.
    std::vector<std::uint8_t> bytes(std::max<std::size_t>(size, 16), 0);
    LeInt32 v;
    v = version;
    std::memcpy(bytes.data() + 12, v.bytes, 4);
    bytes.resize(size);
    return bytes;
}

FileErrorKind LoadErrorKind(const std::filesystem::path& path, StageDocument& doc) {
    try {
        LoadWorkFile(path, doc);
    } catch (const FileError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "the load was accepted";
    // Reached just when no error was thrown. The callers here expect other kinds, so their
    // comparison fails as well.
    return FileErrorKind::Malformed;
}

TEST(WorkFile, NewDocumentSavesAsItsExactImage) {
    TempDir dir;
    const StageDocument doc = NewDocument();
    WriteWorkFile(dir / "a.wr2", doc);
    const auto bytes = ReadBytes(dir / "a.wr2");
    ASSERT_EQ(bytes.size(), 27708u);
    const std::vector<std::uint8_t> header(bytes.begin(), bytes.begin() + 60);
    std::vector<std::uint8_t> expected(60, 0);
    std::memcpy(expected.data(), "ZUZ4STG", 7);
    // Version 122 and last stage 15 are four-byte fields stored low byte first, so one byte each
    // is enough for the expected header.
    expected[12] = 122;
    expected[56] = 15;
    EXPECT_EQ(header, expected);
    // Each plane takes 16 * 576 = 9216 bytes. Colours and shades of an empty document are -1,
    // stored as 255, and kinds are 0, which gives 60 + 3 * 9216 = 27708 bytes.
    EXPECT_TRUE(std::all_of(bytes.begin() + 60, bytes.begin() + 60 + 2 * 9216,
                            [](auto b) { return b == 255; }));
    EXPECT_TRUE(
        std::all_of(bytes.begin() + 60 + 2 * 9216, bytes.end(), [](auto b) { return b == 0; }));
}

TEST(WorkFile, ReadingBackNormalisesEmptyCellsToShadeZero) {
    TempDir dir;
    WriteWorkFile(dir / "a.wr2", NewDocument());
    StageDocument doc = NewDocument();
    LoadWorkFile(dir / "a.wr2", doc);
    EXPECT_EQ(doc.Shades[7][3][4], 0);
    EXPECT_EQ(doc.Colors[7][3][4], NoColor);
    WriteWorkFile(dir / "b.wr2", doc);
    const auto bytes = ReadBytes(dir / "b.wr2");
    // The second plane, shades, is 255 in a.wr2 but 0 in b.wr2: saving a new document, loading it
    // and saving again does not give the same bytes.
    EXPECT_TRUE(std::all_of(bytes.begin() + 60 + 9216, bytes.begin() + 60 + 2 * 9216,
                            [](auto b) { return b == 0; }));
}

TEST(WorkFile, OlderVersionsGiveBlackCellsShadeNine) {
    struct Case {
        std::int32_t version;
        int expectedShade;
    };
    // The same black cell of shade 0 is read under three versions. Up to 121 it is raised to 9; in
    // 122 shade 0 is a value of its own and is kept.
    for (const Case c : {Case{120, 9}, Case{121, 9}, Case{122, 0}}) {
        TempDir dir;
        StageDocument src = NewDocument();
        src.Version = c.version;
        src.Colors[4][2][2] = kBlack;
        src.Shades[4][2][2] = 0;
        src.Kinds[4][2][2] = ckMini;
        WriteBytes(dir / "a.wr2", ImageOf(src));
        StageDocument doc = NewDocument();
        LoadWorkFile(dir / "a.wr2", doc);
        EXPECT_EQ(doc.Shades[4][2][2], c.expectedShade) << c.version;
        EXPECT_EQ(doc.Version, c.version) << "the file's version stays until the next save";
    }
}

TEST(WorkFile, LongerFileLoadsItsFirstImage) {
    TempDir dir;
    StageDocument src = NewDocument();
    src.Colors[0][0][0] = 3;
    src.Shades[0][0][0] = 4;
    auto bytes = ImageOf(src);
    // 2292 bytes of 0x77 follow the 27708-byte image and are ignored. A stage file, by contrast,
    // is refused for a single byte too many.
    bytes.resize(30000, 0x77);
    WriteBytes(dir / "a.wr2", bytes);
    StageDocument doc = NewDocument();
    LoadWorkFile(dir / "a.wr2", doc);
    EXPECT_EQ(doc.Colors[0][0][0], 3);
    EXPECT_EQ(doc.Shades[0][0][0], 4);
}

TEST(WorkFile, RefusedFilesLeaveTheDocumentUnchanged) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        FileErrorKind kind;
    };
    // A file too small to hold a version counts as an unknown version, not as too short. TooShort
    // needs a known version first, and the limit depends on it: 27708 bytes for 122, 3132 for 110,
    // each tried with one byte less.
    const Case cases[] = {
        {"version 123", FileOfVersion(123, 27708), FileErrorKind::UnknownVersion},
        {"10 bytes", std::vector<std::uint8_t>(10, 0), FileErrorKind::UnknownVersion},
        {"empty", {}, FileErrorKind::UnknownVersion},
        {"version 122 cut short", FileOfVersion(122, 27707), FileErrorKind::TooShort},
        {"version 120 header only", FileOfVersion(120, 60), FileErrorKind::TooShort},
        {"version 110 cut short", FileOfVersion(110, 3131), FileErrorKind::TooShort},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteBytes(dir / "a.wr2", c.bytes);
        StageDocument doc = NewDocument();
        // A mark that a new document does not have, so a load that reset the document before
        // failing would be noticed.
        doc.Colors[1][1][1] = 5;
        const StageDocument before = doc;
        EXPECT_EQ(LoadErrorKind(dir / "a.wr2", doc), c.kind) << c.what;
        EXPECT_EQ(std::memcmp(&doc, &before, kDocumentSize), 0) << c.what;
    }
}

TEST(WorkFile, UnknownVersionNamesTheFileWithTheEditorsMessage) {
    TempDir dir;
    WriteBytes(dir / "a.wr2", FileOfVersion(123, 27708));
    StageDocument doc = NewDocument();
    try {
        LoadWorkFile(dir / "a.wr2", doc);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.what(), (dir / "a.wr2").string() + ": 形式が異なります！");
    }
}

TEST(WorkFile, MissingFileCannotBeOpened) {
    TempDir dir;
    StageDocument doc = NewDocument();
    EXPECT_EQ(LoadErrorKind(dir / "none.wr2", doc), FileErrorKind::CannotOpen);
    EXPECT_THROW(ReadFileHeader(dir / "none.wr2"), FileError);
}

TEST(WorkFile, ReadFileHeaderNeedsSixteenBytesForAVersion) {
    TempDir dir;
    WriteBytes(dir / "a", FileOfVersion(121, 16));
    WriteBytes(dir / "b", FileOfVersion(121, 16 - 1));
    EXPECT_EQ(ReadFileHeader(dir / "a"), 121);
    // A file that opens but is too small gives an empty result, while a missing file throws.
    EXPECT_EQ(ReadFileHeader(dir / "b"), std::nullopt);
}

// A legacy file: header fields at the usual offsets, then 16 stages of 12 x 16 bytes.
std::vector<std::uint8_t> LegacyFile() {
    // 60 header bytes and 16 * 12 * 16 = 3072 cell bytes make 3132.
    auto bytes = FileOfVersion(110, 3132);
    std::memcpy(bytes.data() + 20, "AUTHOR", 7);
    std::memcpy(bytes.data() + 37, "0123456789ABCDEFG", 17);  // no terminator
    bytes[56] = 4;
    auto at = [&](int s, int k, int r) -> std::uint8_t& {
        // Stages, then columns, then rows: stage 5, column 2, row 7 is byte 60 + 960 + 32 + 7 =
        // 1059. A cell byte is the colour plus 1, with 0 for an empty cell.
        return bytes[60 + s * 192 + k * 16 + r];
    };
    at(0, 0, 0) = 10;   // black
    at(0, 11, 15) = 3;  // blue, at the last block column and row
    at(5, 2, 7) = 1;    // red
    at(6, 1, 1) = 12;   // names no colour: passed on as byte - 1
    return bytes;
}

TEST(WorkFile, LegacyFileIsConvertedIntoHorizontalBlocks) {
    TempDir dir;
    WriteBytes(dir / "a.wrk", LegacyFile());
    StageDocument doc = NewDocument();
    LoadWorkFile(dir / "a.wrk", doc);

    // The new document's signature goes on with STG after ZUZ4; the conversion replaces it with
    // ZUZ4 and zeros, and likewise stores version 122 instead of the file's 110.
    EXPECT_EQ(std::memcmp(doc.Signature, "ZUZ4\0\0\0\0\0", 9), 0);
    EXPECT_EQ(doc.Version, 122);
    EXPECT_EQ(doc.LastStage, 4);
    EXPECT_EQ(ReadName(doc.AuthorName), "AUTHOR");
    EXPECT_EQ(ReadName(doc.ThemeName), "0123456789ABCDEFG");

    struct PlacedCell {
        int s, c, r, color, shade, kind;
    };
    // Legacy column k becomes columns 2k and 2k + 1 as the halves of one block, so column 11 lands
    // on 22 and 23. The colour is the byte less 1: 10 gives 9, black, which gets shade 9, while
    // the others get shade 2.
    const PlacedCell cells[] = {
        {0, 0, 0, 9, 9, ckYokoLeft},   {0, 1, 0, 9, 9, ckYokoRight},
        {0, 22, 15, 2, 2, ckYokoLeft}, {0, 23, 15, 2, 2, ckYokoRight},
        {5, 4, 7, 0, 2, ckYokoLeft},   {5, 5, 7, 0, 2, ckYokoRight},
        {6, 2, 1, 11, 2, ckYokoLeft},  {6, 3, 1, 11, 2, ckYokoRight},
        {0, 2, 0, -1, 0, ckMini},      {0, 3, 0, -1, 0, ckMini},
    };
    for (const auto& x : cells) {
        EXPECT_EQ(doc.Colors[x.s][x.c][x.r], x.color) << x.s << "," << x.c << "," << x.r;
        EXPECT_EQ(doc.Shades[x.s][x.c][x.r], x.shade) << x.s << "," << x.c << "," << x.r;
        EXPECT_EQ(doc.Kinds[x.s][x.c][x.r], x.kind) << x.s << "," << x.c << "," << x.r;
    }
    for (int s = 0; s < kStageCount; ++s)
        for (int c = 0; c < kGridSize; ++c)
            for (int r = 16; r < kGridSize; ++r) {
                ASSERT_EQ(doc.Colors[s][c][r], NoColor);
                ASSERT_EQ(doc.Shades[s][c][r], 0);
                ASSERT_EQ(doc.Kinds[s][c][r], ckMini);
            }
}

TEST(WorkFile, LegacyConversionWritesOnlyTheFieldsItSets) {
    TempDir dir;
    WriteBytes(dir / "a.wrk", LegacyFile());
    StageDocument doc = NewDocument();
    doc.Gap1[1] = 0x5A;
    doc.Reserved = 77;
    // The name field is filled with q so that untouched bytes show: AUTHOR and its zero take
    // places 0 to 6, and place 7 must still hold q.
    std::memset(doc.AuthorName, 'q', kNameFieldSize);
    LoadWorkFile(dir / "a.wrk", doc);
    EXPECT_EQ(doc.Gap1[1], 0x5A);
    EXPECT_EQ(doc.Reserved, 77);
    EXPECT_EQ(doc.AuthorName[7], 'q') << "bytes after the name's terminator are kept";
}

TEST(WorkFile, FillHeaderSetsNamesCountAndVersion) {
    StageDocument doc = NewDocument();
    doc.Version = 120;
    doc.Reserved = 9;
    FillHeader(doc, "author", "0123456789ABCDEFG", 3);
    EXPECT_EQ(doc.Version, 122);
    EXPECT_EQ(doc.Reserved, 0);
    EXPECT_EQ(doc.LastStage, 3);
    EXPECT_EQ(ReadName(doc.AuthorName), "author");
    // Seventeen characters fill the field with no room for a terminating zero, which is why the
    // bytes are compared directly.
    EXPECT_EQ(std::memcmp(doc.ThemeName, "0123456789ABCDEFG", 17), 0);
}

TEST(WorkFile, NamesAndFillerSurviveALoadAndSaveByteForByte) {
    TempDir dir;
    StageDocument src = NewDocument();
    // Four escaped bytes and 13 letters fill the 17-byte field. The name has to pass through
    // ReadName and FillHeader as raw bytes; a conversion to text and back could alter it.
    std::memcpy(src.AuthorName, "\x82\xA0\xFF\x80zzzzzzzzzzzzz", 17);  // not valid text, no zero
    src.Gap2[0] = 0x11;
    src.Signature[8] = 0x22;
    WriteBytes(dir / "a.wr2", ImageOf(src));
    StageDocument doc = NewDocument();
    LoadWorkFile(dir / "a.wr2", doc);
    FillHeader(doc, ReadName(doc.AuthorName), ReadName(doc.ThemeName), ClampedLastStage(doc));
    WriteWorkFile(dir / "b.wr2", doc);
    const auto written = ReadBytes(dir / "b.wr2");
    ASSERT_EQ(written.size(), kDocumentSize);
    // Just the 60 header bytes are compared, because the shades of the empty cells went from -1 to
    // 0 on loading.
    EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.begin() + kHeaderSize),
              std::vector<std::uint8_t>(Bytes(src), Bytes(src) + kHeaderSize));
}

}  // namespace
}  // namespace picoran
