// Where picoran-tool writes: devices and FIFOs written through, folders filled
// with all files or none, every name the system allows, never over an input,
// standard output checked, and no temporary file left by a signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "formats/archive.h"
#include "support/document_image.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

namespace fs = std::filesystem;
using ByteVec = std::vector<std::uint8_t>;
using test::FilesIn;
using test::ImageOf;
using test::Quote;
using test::ReadBytes;
using test::RunTool;
using test::TempDir;
using test::WriteBytes;

class ToolOutputs : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(scratch);
        StageDocument doc{};
        ResetDocument(doc);
        doc.LastStage = 1;
        WriteName(doc.ThemeName, "T");
        for (int s = 0; s < 2; ++s) {
            doc.Colors[s][0][0] = 0;
            doc.Shades[s][0][0] = 4;
        }
        work = ImageOf(doc);
        WriteBytes(dir / "w.wr2", work);
    }
    test::ToolResult Run(const std::vector<std::string>& args) { return RunTool(args, scratch); }
    std::string At(const std::string& name) const { return (dir / name).string(); }

    TempDir dir;
    fs::path scratch = dir / "scratch";
    ByteVec work;
};

// Each command aimed at a FIFO with a reader: the reader gets what a regular
// file would have held, and the FIFO stays a FIFO.
TEST_F(ToolOutputs, FifoIsWrittenThroughNotReplaced) {
    ASSERT_EQ(Run({"export", At("w.wr2"), At("t.bt2")}).status, 0);
    ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0600), 0);
    const std::vector<std::vector<std::string>> commands = {
        {"convert", At("w.wr2"), "OUT"},
        {"export", At("w.wr2"), "OUT"},
        {"pack", "OUT", At("w.wr2")},
        {"unpack", At("t.bt2"), "OUT"},
    };
    for (auto args : commands) {
        std::replace(args.begin(), args.end(), std::string("OUT"), At("regular"));
        ASSERT_EQ(Run(args).status, 0) << args[0];
        std::replace(args.begin(), args.end(), At("regular"), At("fifo"));
        ByteVec received;
        std::thread reader([&] { received = ReadBytes(dir / "fifo"); });
        const auto r = Run(args);
        reader.join();
        EXPECT_EQ(r.status, 0) << args[0] << ": " << r.err;
        EXPECT_EQ(received, ReadBytes(dir / "regular")) << args[0];
        EXPECT_TRUE(fs::is_fifo(dir / "fifo")) << args[0];
    }
}

// A read-only output is refused, as cp refuses it (nobody is there to ask),
// and stays as it was; a writable one keeps its permissions.
TEST_F(ToolOutputs, ReadOnlyOutputIsRefusedAndKept) {
    ASSERT_EQ(Run({"export", At("w.wr2"), At("t.bt2")}).status, 0);
    const std::vector<std::vector<std::string>> commands = {
        {"convert", At("w.wr2"), "OUT"},
        {"export", At("w.wr2"), "OUT"},
        {"pack", "OUT", At("w.wr2")},
        {"unpack", At("t.bt2"), "OUT"},
    };
    const ByteVec old = {'o', 'l', 'd'};
    for (auto args : commands) {
        SCOPED_TRACE(args[0]);
        std::replace(args.begin(), args.end(), std::string("OUT"), At("out"));
        fs::remove(dir / "out");
        WriteBytes(dir / "out", old);
        ASSERT_EQ(::chmod(At("out").c_str(), 0444), 0);
        const auto r = Run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(At("out") + ": the file is read-only; nothing was written"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(ReadBytes(dir / "out"), old);
        EXPECT_EQ(fs::status(dir / "out").permissions(), fs::perms(0444));

        ASSERT_EQ(::chmod(At("out").c_str(), 0640), 0);
        EXPECT_EQ(Run(args).status, 0);
        EXPECT_NE(ReadBytes(dir / "out"), old);
        EXPECT_EQ(fs::status(dir / "out").permissions(), fs::perms(0640));
    }
}

TEST_F(ToolOutputs, DevicesAreWrittenThroughAndAFolderIsRefused) {
    EXPECT_EQ(Run({"convert", At("w.wr2"), "/dev/null"}).status, 0);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    auto r = Run({"convert", At("w.wr2"), "/dev/full"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "/dev/full: No space left on device\n");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));

    // /dev/stdout reaches the file that standard output was sent to.
    r = Run({"export", At("w.wr2"), "/dev/stdout"});
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(Run({"export", At("w.wr2"), At("t.bt2")}).status, 0);
    EXPECT_EQ(ByteVec(r.out.begin(), r.out.end()), ReadBytes(dir / "t.bt2"));
    EXPECT_TRUE(fs::is_symlink("/dev/stdout"));

    fs::create_directory(dir / "folder");
    r = Run({"convert", At("w.wr2"), At("folder")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, At("folder") + ": Is a directory\n");
}

// A later member that cannot be written leaves the folder as it was: no earlier
// member, no temporary file; a folder made for the run is removed again.
TEST_F(ToolOutputs, UnpackWritesEveryMemberOrNone) {
    const ByteVec data(3000, 'd');
    const ArchiveMemberData members[] = {{"a", data}, {"b", data}, {"c", data}};
    WriteBytes(dir / "x.arc", BuildArchive(members, true));
    fs::create_directories(dir / "out" / "b");
    WriteBytes(dir / "out" / "a", {9});
    auto r = Run({"unpack", At("x.arc"), At("out")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, At("out/b") + ": Is a directory\n");
    EXPECT_EQ(FilesIn(dir / "out"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ReadBytes(dir / "out" / "a"), ByteVec{9});

    // The last member comes to less than it states: found only while expanding.
    ByteVec damaged = BuildArchive(members, false);
    damaged[256 + 2 * 268 + 8] = 0;
    WriteBytes(dir / "damaged.arc", damaged);
    r = Run({"unpack", At("damaged.arc"), At("new/inner")});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(dir / "new"));
}

TEST_F(ToolOutputs, RenderWritesEveryPictureOrNone) {
    fs::create_directories(dir / "pictures" / "T_02.bmp");
    const auto r = Run({"render", At("w.wr2"), At("pictures")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, At("pictures/T_02.bmp") + ": Is a directory\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(FilesIn(dir / "pictures"), std::vector<std::string>{"T_02.bmp"});
}

TEST_F(ToolOutputs, EveryNameTheSystemAllowsCanBeWritten) {
    for (const std::size_t length : {235, 255}) {
        const std::string name(length, 'n');
        const auto r = Run({"convert", At("w.wr2"), At(name)});
        EXPECT_EQ(r.status, 0) << length << ": " << r.err;
        EXPECT_EQ(fs::file_size(dir / name), kDocumentSize);
    }
}

// Under any name: the same path, a hard link, the folder of the pictures or
// of the members.
TEST_F(ToolOutputs, AnOutputThatIsAnInputIsRefused) {
    fs::create_hard_link(dir / "w.wr2", dir / "link.wr2");
    fs::create_directories(dir / "pictures");
    WriteBytes(dir / "pictures" / "T_01.bmp", work);
    ASSERT_EQ(Run({"export", At("w.wr2"), At("t.bt2")}).status, 0);
    const ByteVec theme = ReadBytes(dir / "t.bt2");
    // An archive holding a member of its own name.
    fs::create_directories(dir / "members");
    fs::create_directories(dir / "sources");
    WriteBytes(dir / "sources" / "a.arc", {1, 2, 3});
    ASSERT_EQ(Run({"pack", At("members/a.arc"), At("sources/a.arc"), At("w.wr2")}).status, 0);
    const ByteVec archive = ReadBytes(dir / "members" / "a.arc");
    const std::vector<std::vector<std::string>> commands = {
        {"export", At("w.wr2"), At("w.wr2")}, {"export", At("w.wr2"), At("link.wr2")},
        {"pack", At("w.wr2"), At("w.wr2")},   {"render", At("pictures/T_01.bmp"), At("pictures")},
        {"unpack", At("t.bt2"), At("t.bt2")}, {"unpack", At("members/a.arc"), At("members")},
    };
    for (const auto& args : commands) {
        const auto r = Run(args);
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_NE(r.err.find(": is the input file "), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadBytes(dir / "w.wr2"), work);
    EXPECT_EQ(FilesIn(dir / "pictures"), std::vector<std::string>{"T_01.bmp"});
    EXPECT_EQ(ReadBytes(dir / "pictures" / "T_01.bmp"), work);
    EXPECT_EQ(ReadBytes(dir / "t.bt2"), theme);
    EXPECT_EQ(FilesIn(dir / "members"), std::vector<std::string>{"a.arc"});
    EXPECT_EQ(ReadBytes(dir / "members" / "a.arc"), archive);

    EXPECT_EQ(Run({"convert", At("w.wr2"), At("w.wr2")}).status, 0) << "converting in place";
}

TEST_F(ToolOutputs, FailedWriteToStandardOutputFails) {
    const std::string command = Quote(PICORAN_TOOL) + " info " + Quote(At("w.wr2")) +
                                " >/dev/full 2>" + Quote((scratch / "err").string());
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << raw;
    EXPECT_EQ(test::Slurp(scratch / "err"),
              "picoran-tool: standard output: No space left on device\n");
}

TEST_F(ToolOutputs, EmptyArgumentIsNoFileName) {
    const auto r = Run({"convert", At("w.wr2"), ""});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.starts_with("picoran-tool convert: an empty argument names no file\n"))
        << r.err;
}

// unpack waits on a FIFO named as its second member, its first member already
// in a temporary file; each signal that ends it removes that file.
TEST_F(ToolOutputs, SignalsLeaveNoTemporaryFile) {
    const ByteVec data(3000, 'd');
    const ArchiveMemberData members[] = {{"a", data}, {"fifo", data}};
    WriteBytes(dir / "x.arc", BuildArchive(members, true));
    fs::create_directories(dir / "out");
    ASSERT_EQ(::mkfifo(At("out/fifo").c_str(), 0600), 0);
    const auto temporaryFiles = [&] {
        int count = 0;
        for (const auto& name : FilesIn(dir / "out")) count += name.starts_with(".~");
        return count;
    };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::string tool = PICORAN_TOOL, command = "unpack", archive = At("x.arc"), out = At("out");
        char* const argv[] = {tool.data(), command.data(), archive.data(), out.data(), nullptr};
        // The signals as a shell would leave them for a command in the foreground.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, s);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        pid_t child = 0;
        const int spawned =
            ::posix_spawn(&child, PICORAN_TOOL, nullptr, &attributes, argv, environ);
        posix_spawnattr_destroy(&attributes);
        ASSERT_EQ(spawned, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (temporaryFiles() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(temporaryFiles(), 1) << signal;
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(FilesIn(dir / "out"), std::vector<std::string>{"fifo"}) << signal;
    }
}

}  // namespace
}  // namespace picoran
