/*
 * Checks the archive writers and readers against each other and against the byte layout itself: a
 * 256-byte header, one 268-byte entry per member, then the member data. The fixture writes source
 * files to a temporary folder, runs WriteArchive on them and hands back the bytes of the result,
 * while a callback logs progress for later comparison. The reader tests build a sound archive in
 * memory, patch chosen fields through the little-endian helpers, and expect the directory read or
 * the extraction to refuse it. Fixed offsets such as 256 + 8 are spelled out so that a layout
 * change shared by writer and reader still fails here.
 */
#include "formats/archive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "formats/bpe_compress.h"
#include "formats/file_io.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

namespace fs = std::filesystem;
using ByteVec = std::vector<std::uint8_t>;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Assembles four bytes with the lowest first. The caller must make sure that at + 3 is inside the
// vector, as nothing is checked here.
std::uint32_t Int32At(const ByteVec& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24);
}

// Counterpart of Int32At, used to patch fields in place: 400 is written as 0x90, 0x01, 0, 0. The
// vector must already reach at + 3.
void PutInt32(ByteVec& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Takes the offset of the entry, not of the name, which begins after three 4-byte fields. Reading
// stops at the first zero byte, so the field must be terminated.
std::string NameAt(const ByteVec& b, std::size_t entry) {
    return reinterpret_cast<const char*>(b.data() + entry + 12);
}

// Gives repeatable data with values 0 to 7: a pattern that repeats every seven bytes, disturbed by
// one at every 97th position. With seed 3 it starts 1, 3, 6, 2. A seed that is a multiple of 7
// leaves zeros apart from those ones.
ByteVec Sample(std::size_t size, int seed) {
    ByteVec b(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<std::uint8_t>((i * seed) % 7 + (i % 97 == 0));
    return b;
}

// One recorded progress call; index counts from 1. The defaulted comparison lets a whole log be
// checked with a single EXPECT_EQ.
struct Progress {
    int index;
    int count;
    fs::path source;
    bool operator==(const Progress&) const = default;
};

class WriteArchiveTest : public ::testing::Test {
  protected:
    // Writes the named sources into the folder and archives them.
    ByteVec Archive(const std::vector<std::pair<std::string, ByteVec>>& members, bool compress) {
        std::vector<fs::path> paths;
        std::vector<std::string> names;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // The file on disk is named by position, not by the stored name, so a test can tell
            // which of the two reaches the progress callback.
            paths.push_back(dir / ("source" + std::to_string(i)));
            names.push_back(members[i].first);
            WriteBytes(paths.back(), members[i].second);
        }
        WriteArchive(dir / "out.bt2", paths, names, compress,
                     [&](int index, int count, const fs::path& source) {
                         calls.push_back({index, count, source});
                     });
        return ReadBytes(dir / "out.bt2");
    }

    TempDir dir;
    // Grows with each Archive call, so a test that archives twice must clear it in between.
    std::vector<Progress> calls;
};

TEST_F(WriteArchiveTest, NoMembersGiveTheHeaderAlone) {
    const ByteVec a = Archive({}, true);
    ByteVec expected(256, 0);
    // The compression flag is set even when there is nothing to compress; the member count at
    // offset 8 stays zero.
    expected[0] = 1;
    std::copy(kArchiveMagic.begin(), kArchiveMagic.end(), expected.begin() + 4);
    EXPECT_EQ(a, expected);
    EXPECT_TRUE(calls.empty());
}

TEST_F(WriteArchiveTest, OneCompressedMemberFollowsItsEntry) {
    const ByteVec source = Sample(27708, 3);
    const ByteVec packed = CompressStream(true, source);
    const ByteVec a = Archive({{"blockstg.bss", source}}, true);

    // 524 is the 256-byte header plus one 268-byte entry, which is where the data of a sole member
    // begins.
    ASSERT_EQ(a.size(), 524 + packed.size());
    EXPECT_EQ(Int32At(a, 0), 1u);
    EXPECT_EQ(ByteVec(a.begin() + 4, a.begin() + 8), ByteVec({0x51, 0x44, 0x41, 0x30}));
    EXPECT_EQ(Int32At(a, 8), 1u);
    // The header uses only its first 12 bytes; the other 244 must be zero.
    EXPECT_EQ(ByteVec(a.begin() + 12, a.begin() + 256), ByteVec(244, 0));
    EXPECT_EQ(Int32At(a, 256), 524u);
    EXPECT_EQ(Int32At(a, 260), packed.size());
    EXPECT_EQ(Int32At(a, 264), 27708u);
    EXPECT_EQ(NameAt(a, 256), "blockstg.bss");
    // The name field starts at 268 and this name fills 12 of its 256 bytes, so zeros are expected
    // from 280 up to the data at 524.
    EXPECT_EQ(ByteVec(a.begin() + 268 + 12, a.begin() + 524), ByteVec(256 - 12, 0))
        << "rest of the name field";
    EXPECT_EQ(ByteVec(a.begin() + 524, a.end()), packed);
}

TEST_F(WriteArchiveTest, MembersLieBackToBackAndReadBack) {
    const std::vector<std::pair<std::string, ByteVec>> members = {
        {"first", Sample(10000, 5)}, {"empty", {}}, {"third.dat", Sample(300, 11)}};
    for (const bool compress : {true, false}) {
        calls.clear();
        const ByteVec a = Archive(members, compress);
        const ArchiveDirectory d = ReadArchiveDirectory(a, "out.bt2");
        ASSERT_EQ(d.entries.size(), 3u);
        EXPECT_EQ(d.compressed, compress);
        // Data begins right after three entries, at 1060. In stored mode the members then start at
        // 1060, 11060 and 11060 again, since the empty one takes no room, and the file ends at
        // 11360.
        std::uint32_t next = 256 + 3 * 268;
        for (std::size_t i = 0; i < 3; ++i) {
            const ArchiveEntry& e = d.entries[i];
            EXPECT_EQ(e.storedName, members[i].first);
            EXPECT_EQ(e.dataOffset, next) << "no gaps between members";
            EXPECT_EQ(e.unpackedSize, members[i].second.size());
            const ByteVec stored(a.begin() + e.dataOffset, a.begin() + e.dataOffset + e.storedSize);
            // With compress false, CompressStream has to yield the same bytes the archive stores,
            // so one check serves both modes.
            EXPECT_EQ(stored, CompressStream(compress, members[i].second));
            EXPECT_EQ(ExtractMember(a, d, e, "out.bt2"), members[i].second);
            next = e.dataOffset + e.storedSize;
        }
        EXPECT_EQ(next, a.size()) << "the file ends with the last member";
        // Progress per member, in order, naming the source file and not the stored name.
        EXPECT_EQ(calls,
                  (std::vector<Progress>{
                      {1, 3, dir / "source0"}, {2, 3, dir / "source1"}, {3, 3, dir / "source2"}}));
    }
}

TEST_F(WriteArchiveTest, EmptySourceIsStoredAsAnEmptyCompressedStream) {
    const ByteVec a = Archive({{"e", {}}}, true);
    // Stored size and unpacked size differ here: a compressed member of zero bytes still occupies
    // eight in the archive.
    EXPECT_EQ(Int32At(a, 256 + 4), 8u);
    EXPECT_EQ(Int32At(a, 256 + 8), 0u);
    EXPECT_EQ(ByteVec(a.end() - 8, a.end()), ByteVec({0xFE, 0x7F, 0xFE, 0xFF, 0, 0, 0, 0}));
}

TEST_F(WriteArchiveTest, StoredModeKeepsTheBytes) {
    const ByteVec source = Sample(5000, 2);
    const ByteVec a = Archive({{"m", source}}, false);
    EXPECT_EQ(Int32At(a, 0), 0u);
    EXPECT_EQ(Int32At(a, 256 + 4), 5000u);
    EXPECT_EQ(Int32At(a, 256 + 8), 5000u);
    EXPECT_EQ(ByteVec(a.begin() + 524, a.end()), source);
}

TEST_F(WriteArchiveTest, UnreadableSourceLeavesTheEarlierArchive) {
    // Stands in for an earlier archive, which must survive a run that fails partway.
    WriteBytes(dir / "out.bt2", {1, 2, 3});
    WriteBytes(dir / "a", Sample(100, 3));
    // The missing file sits in the middle, so the failure comes after one member has been read and
    // with another still to go.
    const std::vector<fs::path> paths = {dir / "a", dir / "missing", dir / "a"};
    const std::vector<std::string> names = {"a", "b", "c"};
    try {
        WriteArchive(dir / "out.bt2", paths, names, true,
                     [&](int index, int count, const fs::path& source) {
                         calls.push_back({index, count, source});
                     });
        FAIL() << "a missing source must fail";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::CannotOpen);
    }
    EXPECT_EQ(calls, (std::vector<Progress>{{1, 3, dir / "a"}}))
        << "no call for the member that was not read";
    EXPECT_EQ(ReadBytes(dir / "out.bt2"), ByteVec({1, 2, 3}));
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename());
    // The two files are the earlier archive and the source "a".
    EXPECT_EQ(left.size(), 2u) << "no temporary file remains";
}

TEST_F(WriteArchiveTest, ArchiveThatCannotBeCreatedFails) {
    WriteBytes(dir / "a", {1});
    const std::vector<fs::path> paths = {dir / "a"};
    const std::vector<std::string> names = {"a"};
    // Neither the missing parent folder may be created nor the failure pass silently. The progress
    // callback is left out, as it is optional.
    EXPECT_THROW(WriteArchive(dir / "no-such-folder" / "out.bt2", paths, names, true), FileError);
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

TEST_F(WriteArchiveTest, StoredNamesUpTo255Bytes) {
    const std::string longest(255, 'n');
    const ByteVec a = Archive({{longest, {7}}}, false);
    EXPECT_EQ(NameAt(a, 256), longest);
    // Offset 523 is the last byte of the entry: 255 name bytes and the terminator fill the
    // 256-byte field exactly.
    EXPECT_EQ(a[256 + 12 + 255], 0) << "its zero ends the field";

    WriteBytes(dir / "x", {1});
    const std::vector<fs::path> paths = {dir / "x"};
    // One name leaves no room for its terminator, the other holds a zero that would cut it to "a"
    // when read back. The explicit length 3 is needed to get that inner zero into the string.
    for (const std::string& bad : {std::string(256, 'n'), std::string("a\0b", 3)}) {
        const std::vector<std::string> names = {bad};
        EXPECT_THROW(WriteArchive(dir / "bad.bt2", paths, names, true), std::invalid_argument);
    }
    // Two names for one path: the lists must match in length. Bad arguments raise invalid_argument
    // rather than FileError, and no output file appears.
    const std::vector<std::string> two = {"a", "b"};
    EXPECT_THROW(WriteArchive(dir / "bad.bt2", paths, two, true), std::invalid_argument);
    EXPECT_FALSE(fs::exists(dir / "bad.bt2"));
}

TEST(BuildArchive, MatchesTheFileWriter) {
    TempDir dir;
    const ByteVec data = Sample(2000, 9);
    WriteBytes(dir / "d", data);
    const std::vector<fs::path> paths = {dir / "d"};
    const std::vector<std::string> names = {"d.bin"};
    WriteArchive(dir / "f.bt2", paths, names, true);
    const ArchiveMemberData member{"d.bin", data};
    // Views the single member as a one-element span, which avoids building an array.
    EXPECT_EQ(BuildArchive(std::span(&member, 1), true), ReadBytes(dir / "f.bt2"));
}

// Damaged archives: each edit of a sound two-member archive is refused.
TEST(ReadArchive, RefusesDamagedDirectories) {
    const ByteVec one = Sample(400, 3), two = Sample(50, 5);
    const ArchiveMemberData members[] = {{"one", one}, {"two", two}};
    const ByteVec sound = BuildArchive(members, true);
    // Proves the starting point is accepted, so that each refusal below is due to its edit alone.
    ASSERT_NO_THROW(ReadArchiveDirectory(sound, "t"));

    // With two members the entries start at 256 and 524 and the directory ends at 792. Offset + 4
    // in an entry is the stored size, so 256 + 268 + 4 patches that of the second member. A count
    // of 1000 would need 268256 bytes for header and directory. Values with the top bit set count
    // as negative.
    const std::vector<std::tuple<const char*, std::function<void(ByteVec&)>>> edits = {
        {"short header", [](ByteVec& b) { b.resize(200); }},
        {"other magic", [](ByteVec& b) { b[4] = 'Z'; }},
        {"unknown flag", [](ByteVec& b) { PutInt32(b, 0, 2); }},
        {"negative count", [](ByteVec& b) { PutInt32(b, 8, 0xFFFFFFFF); }},
        {"count past the file", [](ByteVec& b) { PutInt32(b, 8, 1000); }},
        {"member past the end", [](ByteVec& b) { PutInt32(b, 256 + 268 + 4, 100000); }},
        {"negative offset", [](ByteVec& b) { PutInt32(b, 256, 0x80000000); }},
        {"member inside the directory", [](ByteVec& b) { PutInt32(b, 256, 10); }},
        {"member ending inside the directory", [](ByteVec& b) { PutInt32(b, 256, 256 + 268); }},
        {"two members on the same bytes",
         [](ByteVec& b) { PutInt32(b, 256 + 268, Int32At(b, 256)); }},
        {"a member starting inside the one before",
         [](ByteVec& b) { PutInt32(b, 256 + 268, Int32At(b, 256) + 1); }},
        {"name without its zero",
         [](ByteVec& b) { std::fill(b.begin() + 256 + 12, b.begin() + 524, 'x'); }},
    };
    for (const auto& [why, edit] : edits) {
        // Every edit works on a fresh copy, so damage does not add up.
        ByteVec bad = sound;
        edit(bad);
        try {
            ReadArchiveDirectory(bad, "t");
            // Unlike FAIL, this records the failure and lets the remaining edits run.
            ADD_FAILURE() << "accepted: " << why;
        } catch (const FileError& e) {
            EXPECT_EQ(e.kind(), FileErrorKind::Malformed) << why;
        }
    }
}

TEST(ReadArchive, RefusesMembersThatDoNotComeToTheirSize) {
    const ByteVec data = Sample(400, 3);
    const ArchiveMemberData member{"m", data};
    for (const bool compress : {true, false}) {
        const ByteVec sound = BuildArchive(std::span(&member, 1), compress);
        for (const std::int64_t delta : {-1, 1}) {
            ByteVec bad = sound;
            // States 399 and then 401 bytes for a member of 400. The directory read still accepts
            // this; only extraction can notice the mismatch.
            PutInt32(bad, 256 + 8, static_cast<std::uint32_t>(400 + delta));
            const ArchiveDirectory d = ReadArchiveDirectory(bad, "t");
            EXPECT_THROW(ExtractMember(bad, d, d.entries[0], "t"), FileError) << compress << delta;
        }
        // The compressed bytes cut short: the stated size shrinks with them.
        ByteVec cut = sound;
        cut.pop_back();
        // Without this the member would run past the end of the file and the directory read would
        // refuse it before extraction was reached.
        PutInt32(cut, 256 + 4, Int32At(cut, 256 + 4) - 1);
        const ArchiveDirectory d = ReadArchiveDirectory(cut, "t");
        EXPECT_THROW(ExtractMember(cut, d, d.entries[0], "t"), FileError) << compress;
    }
}

// An empty member shares no bytes, wherever it stands.
TEST(ReadArchive, EmptyMembersMayStandAnywhere) {
    const ByteVec one = Sample(400, 3);
    const ArchiveMemberData members[] = {{"one", one}, {"empty", {}}};
    // Stored mode matters: compressed, the empty member would take eight bytes and truly overlap.
    ByteVec archive = BuildArchive(members, false);
    // Moves the empty member from 1192 to 802, inside the first one, which spans 792 to 1192.
    PutInt32(archive, 256 + 268, Int32At(archive, 256) + 10);
    EXPECT_EQ(ReadArchiveDirectory(archive, "t").entries.size(), 2u);
}

// Expanded a block at a time, whatever the member states: no piece handed over
// is larger than a block, and together they are the member.
TEST(ReadArchive, MembersAreExpandedBlockByBlock) {
    const ByteVec data = Sample(100000, 7);
    const ArchiveMemberData member{"m", data};
    for (const bool compress : {true, false}) {
        const ByteVec archive = BuildArchive(std::span(&member, 1), compress);
        const ArchiveDirectory d = ReadArchiveDirectory(archive, "t");
        ByteVec joined;
        std::size_t largest = 0;
        ExtractMemberByBlock(archive, d, d.entries[0], "t", [&](std::span<const std::uint8_t> b) {
            largest = std::max(largest, b.size());
            joined.insert(joined.end(), b.begin(), b.end());
        });
        EXPECT_EQ(joined, data) << compress;
        // Equality checks both sides: no piece exceeds a block, and at least one fills it, so the
        // data must be at least a block long.
        EXPECT_EQ(largest, kBpeBlockSize) << compress;
    }
}

}  // namespace
}  // namespace picoran
