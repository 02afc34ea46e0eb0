// Damaged and hostile files given to picoran-tool: each is refused in one line
// or read safely, and nothing is written on refusal.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "formats/archive.h"
#include "formats/work_file.h"
#include "support/document_image.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

namespace fs = std::filesystem;
using ByteVec = std::vector<std::uint8_t>;
using test::ImageOf;
using test::Quote;
using test::ReadBytes;
using test::RunTool;
using test::TempDir;
using test::WriteBytes;

std::vector<std::uint8_t> Header(std::int32_t version, std::size_t size) {
    std::vector<std::uint8_t> bytes(size, 0);
    LeInt32 v;
    v = version;
    if (size >= 16) std::memcpy(bytes.data() + 12, v.bytes, 4);
    return bytes;
}

TEST(ToolBadInput, FilesCutAtEachVersionsBoundariesAreRefused) {
    struct Case {
        std::int32_t version;
        std::size_t size;
        int status;
    };
    const Case cases[] = {
        {122, 0, 1},     {122, 15, 1},    {122, 16, 1},    {122, 60, 1},
        {122, 27707, 1}, {122, 27708, 0}, {121, 27707, 1}, {121, 27708, 0},
        {120, 9276, 1},  {120, 27708, 0}, {110, 16, 1},    {110, 3131, 1},
        {110, 3132, 0},  {110, 27708, 0}, {0, 27708, 1},   {-1, 27708, 1},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteBytes(dir / "in.wr2", Header(c.version, c.size));
        const auto r =
            RunTool({"convert", (dir / "in.wr2").string(), (dir / "out.wr2").string()}, dir.path());
        EXPECT_EQ(r.status, c.status) << c.version << " / " << c.size << ": " << r.err;
        EXPECT_EQ(fs::exists(dir / "out.wr2"), c.status == 0) << c.version << " / " << c.size;
        if (c.status != 0) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_TRUE(r.err.starts_with((dir / "in.wr2").string() + ": ")) << r.err;
        }
    }
}

TEST(ToolBadInput, VeryLargeFileIsReadOnlyAsFarAsItsVersionNeeds) {
    TempDir dir;
    WriteBytes(dir / "big.wr2", Header(122, 27708));
    fs::resize_file(dir / "big.wr2", std::uintmax_t{4} << 30);  // sparse: 4 GiB
    const auto r = RunTool({"info", (dir / "big.wr2").string()}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("stages: 1"), std::string::npos) << r.out;
}

TEST(ToolBadInput, FolderGivenAsAFileIsRefused) {
    TempDir dir;
    fs::create_directory(dir / "folder.wr2");
    const auto r = RunTool({"info", (dir / "folder.wr2").string()}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("folder.wr2"), std::string::npos) << r.err;
}

#ifndef _WIN32  // the memory limit comes from the POSIX shell
void PutInt32(ByteVec& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// One member "big" that states `mebibytes` MiB of zero bytes, stored in a few
// hundred bytes per MiB.
ByteVec FarExpandingArchive(std::uint32_t mebibytes) {
    const ByteVec mebibyte(1 << 20, 0);
    const ArchiveMemberData member{"big", mebibyte};
    ByteVec archive = BuildArchive(std::span(&member, 1), true);
    const ByteVec stream(archive.begin() + 524, archive.end());
    for (std::uint32_t i = 1; i < mebibytes; ++i)
        archive.insert(archive.end(), stream.begin(), stream.end());
    PutInt32(archive, 256 + 4, static_cast<std::uint32_t>(stream.size()) * mebibytes);
    PutInt32(archive, 256 + 8, mebibytes << 20);
    return archive;
}

// A member is expanded and written a block at a time: 32 MiB come out of a
// process that may hold no more than 20 MiB of memory in all.
TEST(ToolBadInput, ArchiveThatExpandsFarStaysWithinBoundedMemory) {
#if PICORAN_SANITIZED
    GTEST_SKIP() << "the sanitizers need more address space than the limit allows";
#endif
    TempDir dir;
    WriteBytes(dir / "bomb.arc", FarExpandingArchive(32));
    const std::string limit = "ulimit -v 20480; ";
    auto r = RunTool({"info", (dir / "bomb.arc").string()}, dir.path(), limit);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  big: 33554432 -> "), std::string::npos) << r.out;
    r = RunTool({"unpack", (dir / "bomb.arc").string(), (dir / "out").string()}, dir.path(), limit);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(fs::file_size(dir / "out" / "big"), std::uintmax_t{32} << 20);
}
#endif

#ifndef _WIN32  // sparse files, pipes and the memory limit of the POSIX shell
// Inputs of 2 GiB and more, and endless streams: a regular file's size is
// known before it is read, and a stream is read no further than a valid input
// can reach. Each command answers at once in little memory.
TEST(ToolBadInput, HugeFilesAndEndlessStreamsAreNotReadWhole) {
    TempDir dir;
    const ByteVec member(3000, 'm');
    const std::vector<ArchiveMemberData> members{{"a", member}, {"b", member}};
    const ByteVec archive = BuildArchive(members, true);
    const auto sparse = [&](const char* name, const ByteVec& start, std::uintmax_t size) {
        WriteBytes(dir / name, start);
        fs::resize_file(dir / name, size);
        return (dir / name).string();
    };
    const std::string huge = sparse("huge.arc", archive, std::uintmax_t{2} << 30);
    const std::string large = sparse("large.arc", archive, std::uintmax_t{3} << 29);  // 1.5 GiB
    const std::string hugeSource = sparse("huge.bin", {}, std::uintmax_t{2} << 30);
    WriteBytes(dir / "small.arc", archive);
    const std::string endless = "cat " + Quote((dir / "small.arc").string()) + " /dev/zero | ";
    const std::string out = (dir / "out").string();
    const struct {
        std::vector<std::string> args;
        std::string prefix;  // a pipe into the tool
        int status;
        std::string said;  // in the output or the error
    } cases[] = {
        {{"info", huge}, "", 1, "huge.arc: too large to be a theme archive"},
        {{"unpack", huge, out}, "", 1, "huge.arc: too large to be a theme archive"},
        {{"pack", out, hugeSource}, "", 1, "huge.bin: too large for an archive member"},
        {{"pack", "--store", out, hugeSource}, "", 1, "huge.bin: too large for an archive member"},
        // An archive followed by more bytes than any archive holds is read as far as it reaches.
        {{"info", large}, "", 0, "members: 2"},
        {{"info", "/dev/stdin"}, endless, 0, "members: 2"},
        {{"unpack", "/dev/stdin", out}, "cat /dev/zero | ", 1, "not a theme archive"},
    };
#if PICORAN_SANITIZED
    const std::string limit;  // the sanitizers need more address space than the limit allows
#else
    const std::string limit = "ulimit -v 262144; ";
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.prefix);
        const auto start = std::chrono::steady_clock::now();
        const auto r = RunTool(c.args, dir.path(), limit + c.prefix);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE((r.out + r.err).find(c.said), std::string::npos) << r.out << r.err;
        EXPECT_FALSE(fs::exists(out));
    }
}
#endif

// Entries that share stored bytes would let a small file expand many times over.
TEST(ToolBadInput, ArchiveWhoseMembersShareBytesIsRefused) {
    TempDir dir;
    const ByteVec data(5000, 'd');
    std::vector<std::string> names;
    for (int i = 0; i < 50; ++i) names.push_back("m" + std::to_string(i));
    std::vector<ArchiveMemberData> members;
    for (const auto& name : names) members.push_back({name, data});
    ByteVec archive = BuildArchive(members, true);
    for (int i = 1; i < 50; ++i)
        std::copy_n(archive.begin() + 256, 8, archive.begin() + 256 + 268 * i);
    WriteBytes(dir / "shared.arc", archive);
    const std::string shared = (dir / "shared.arc").string();
    for (const auto& args : {std::vector<std::string>{"unpack", shared, (dir / "out").string()},
                             std::vector<std::string>{"info", shared}}) {
        const auto r = RunTool(args, dir.path());
        const std::string& command = args[0];
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_NE(r.err.find("shared.arc: member \"m1\" overlaps member \"m0\""), std::string::npos)
            << command << ": " << r.err;
    }
    EXPECT_FALSE(fs::exists(dir / "out"));
}

// Names from a crafted file must not reach the terminal as control sequences.
TEST(ToolBadInput, ControlCharactersFromAFileAreShownEscaped) {
    TempDir dir;
    StageDocument doc{};
    ResetDocument(doc);
    doc.LastStage = 0;
    WriteName(doc.ThemeName, "\x1b]2;x\x07");
    WriteName(doc.AuthorName, "a\rb");
    WriteBytes(dir / "w.wr2", ImageOf(doc));
    const ByteVec data(10, 'd');
    const ArchiveMemberData member{"\x1b[2Jm", data};
    WriteBytes(dir / "a.arc", BuildArchive(std::span(&member, 1), false));

    auto r = RunTool({"info", (dir / "w.wr2").string()}, dir.path());
    EXPECT_NE(r.out.find("author: a\\x0db\ntheme: \\x1b]2;x\\x07\n"), std::string::npos) << r.out;
    const std::string both = r.out + RunTool({"info", (dir / "a.arc").string()}, dir.path()).out;
    EXPECT_NE(both.find("  \\x1b[2Jm: 10 -> 10 bytes"), std::string::npos) << both;
    EXPECT_EQ(both.find_first_of("\x1b\x07\r"), std::string::npos) << both;

    // Names given as arguments, in every message that shows them.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"info", "no\x1b[31mfile"},
                                               {"unpack", "no\x1b[31mfile", "out"},
                                               {"no\x1b[31mcommand"}}) {
        r = RunTool(args, dir.path());
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find("no\\x1b[31m"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    }
}

#ifndef _WIN32  // pipes of the POSIX shell, /dev/stdin and /proc
// Each input is opened once and read to its end: a pipe works, and so does a
// file under /proc, whose size reads as 0.
TEST(ToolBadInput, PipesAndProcFilesAreReadWhole) {
    TempDir dir;
    StageDocument doc{};
    ResetDocument(doc);
    doc.LastStage = 0;
    doc.Colors[0][0][0] = 0;
    doc.Shades[0][0][0] = 4;
    WriteBytes(dir / "w.wr2", ImageOf(doc));
    const std::string pipeWork = "cat " + Quote((dir / "w.wr2").string()) + " | ";
    auto r = RunTool({"info", "/dev/stdin"}, dir.path(), pipeWork);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("stages: 1\n"), std::string::npos) << r.out;

    ASSERT_EQ(
        RunTool({"export", (dir / "w.wr2").string(), (dir / "t.bt2").string()}, dir.path()).status,
        0);
    r = RunTool({"unpack", "/dev/stdin", (dir / "back.wr2").string()}, dir.path(),
                "cat " + Quote((dir / "t.bt2").string()) + " | ");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(fs::file_size(dir / "back.wr2"), kDocumentSize);

    r = RunTool({"pack", (dir / "p.arc").string(), "/proc/version"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(
        RunTool({"unpack", (dir / "p.arc").string(), (dir / "out").string()}, dir.path()).status,
        0);
    EXPECT_FALSE(ReadBytes(dir / "out" / "version").empty());
    EXPECT_EQ(ReadBytes(dir / "out" / "version"), ReadBytes("/proc/version"));
}
#endif

}  // namespace
}  // namespace picoran
