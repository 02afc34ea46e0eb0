// The POSIX side of the file code: FIFOs, devices, links, signals, a full disk
// and a folder that refuses new files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "formats/file_io.h"
#include "support/temp_dir.h"
#include "write_checks.h"

namespace picoran {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

using test::EntriesIn;
using test::WriteErrorKind;

// A folder where no file can be created (immutable even for root): the old file stays.
TEST(AtomicWrite, FailedWriteKeepsThePreviousFile) {
    TempDir dir;
    fs::create_directory(dir / "locked");
    WriteBytes(dir / "locked" / "a", {1, 2, 3});
    const std::string locked = (dir / "locked").string();
    if (std::system(("chattr +i '" + locked + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "chattr is not available here";
    const FileErrorKind kind = WriteErrorKind(dir / "locked" / "a");
    EXPECT_EQ(std::system(("chattr -i '" + locked + "'").c_str()), 0)
        << "the folder stays immutable";
    EXPECT_EQ(kind, FileErrorKind::CannotWrite);
    EXPECT_EQ(ReadBytes(dir / "locked" / "a"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(EntriesIn(dir / "locked"), 1u);
}

// As picoran-tool writes: a FIFO and a character device cannot be replaced,
// so they are written through.
TEST(AtomicWrite, WritesThroughAFifoAndCharacterDevicesWhereAllowed) {
    TempDir dir;
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::uint8_t> received;
    std::thread reader([&] { received = ReadBytes(fifo); });
    const std::vector<std::uint8_t> bytes(100000, 7);  // more than a pipe holds
    SetSpecialFilesAllowed(true);                      // waits for the reader
    EXPECT_NO_THROW(WriteFileAtomic(fifo, bytes));
    WriteFileAtomic("/dev/null", bytes);
    SetSpecialFilesAllowed(false);
    reader.join();
    EXPECT_EQ(received, bytes);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// As the editor writes: nothing goes onto a special file, also through a
// link, and nothing waits for a FIFO's reader.
TEST(AtomicWrite, SpecialFilesAreRefusedWhereNotAllowed) {
    TempDir dir;
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, dir / "link");
    fs::create_symlink("/dev/null", dir / "null");
    for (const fs::path& target : {fifo, dir / "link", dir / "null", fs::path("/dev/null")}) {
        try {
            WriteFileAtomic(target, std::vector<std::uint8_t>{1});
            ADD_FAILURE() << target << " was written";
        } catch (const FileError& e) {
            EXPECT_EQ(e.kind(), FileErrorKind::CannotWrite);
            EXPECT_EQ(e.what(), target.string() + ": not a regular file");
        }
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(EntriesIn(dir.path()), 3u);
}

TEST(AtomicWrite, WriteErrorOfADeviceIsAnError) {
    if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    SetSpecialFilesAllowed(true);
    try {
        WriteFileAtomic("/dev/full", std::vector<std::uint8_t>(10, 1));
        FAIL() << "the write succeeded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::CannotWrite);
        EXPECT_STREQ(e.what(), "/dev/full: No space left on device");
    }
    SetSpecialFilesAllowed(false);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A link is replaced, never written through, so that a link placed in an
// output folder cannot send the output elsewhere.
TEST(AtomicWrite, SymbolicLinkToAFileIsReplaced) {
    TempDir dir;
    WriteBytes(dir / "elsewhere", {1});
    fs::create_symlink(dir / "elsewhere", dir / "link");
    WriteFileAtomic(dir / "link", std::vector<std::uint8_t>{2});
    EXPECT_FALSE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(ReadBytes(dir / "link"), (std::vector<std::uint8_t>{2}));
    EXPECT_EQ(ReadBytes(dir / "elsewhere"), (std::vector<std::uint8_t>{1}));
}

// A file replaced keeps its owner and group (where the system lets this user
// give them: root here) and its permissions, also one without write permission.
TEST(AtomicWrite, ReplacedFileKeepsItsOwnerGroupAndPermissions) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
    TempDir dir;
    const fs::path path = dir / "owned";
    WriteBytes(path, {1});
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);  // nobody, nogroup
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    WriteFileAtomic(path, std::vector<std::uint8_t>{2});
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
    EXPECT_EQ(after.st_mode & 07777, 0444u);
    EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{2}));
}

// A signal that ends the program while an output is being written leaves no
// temporary file behind, and still ends the program by that signal.
TEST(TemporaryFiles, RemovedWhenASignalEndsTheProgram) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        TempDir dir;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RemoveTemporaryFilesOnSignals();
            OutputFile out(dir / "out.bt2");
            out.Write(std::vector<std::uint8_t>(1000, 1));
            (void)!::write(ready[1], "r", 1);
            for (;;) ::pause();
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        EXPECT_EQ(EntriesIn(dir.path()), 1u) << "the temporary file is there";
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(EntriesIn(dir.path()), 0u) << signal;
    }
}

// As the editor reads: a FIFO is refused at once, not waited on.
TEST(InputFile, RefusesAFifoWithoutWaitingForAWriter) {
    TempDir dir;
    const fs::path fifo = dir / "a.wr2";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Should the open wait for a writer, a writer comes after two seconds so
    // that the test fails instead of hanging.
    std::atomic<bool> done = false;
    std::thread release([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done) return;
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    });
    const auto start = std::chrono::steady_clock::now();
    try {
        ReadFilePrefix(fifo, 100);
        ADD_FAILURE() << "a FIFO was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::CannotOpen);
        EXPECT_EQ(e.what(), fifo.string() + ": not a regular file");
    }
    done = true;
    release.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// picoran-tool reads special files; a file under /proc, whose size reads as 0,
// is read to its end.
TEST(InputFile, SpecialFilesAreReadToTheirEndWhenReadable) {
    SetSpecialFilesAllowed(true);
    const auto proc = ReadFilePrefix("/proc/self/stat", 1 << 20);
    const auto device = ReadFilePrefix("/dev/zero", 5000);
    SetSpecialFilesAllowed(false);
    EXPECT_GT(proc.size(), 0u);
    EXPECT_EQ(device, std::vector<std::uint8_t>(5000, 0));
    EXPECT_THROW(ReadFilePrefix("/dev/zero", 1), FileError);
}

}  // namespace
}  // namespace picoran

namespace picoran {
namespace {

// A tiny file system of its own, so a write can run out of space (needs root; skipped otherwise).
class FullDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mount_ = dir_ / "disk";
        fs::create_directory(mount_);
        const std::string cmd =
            "mount -t tmpfs -o size=64k tmpfs '" + mount_.string() + "' 2>/dev/null";
        if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "cannot mount a small file system here";
        mounted_ = true;
    }
    void TearDown() override {
        if (!mounted_) return;
        EXPECT_EQ(std::system(("umount '" + mount_.string() + "'").c_str()), 0)
            << "the small file system stays mounted";
    }
    TempDir dir_;
    fs::path mount_;
    bool mounted_ = false;
};

TEST_F(FullDiskTest, WriteThatDoesNotFitKeepsThePreviousFileAndLeavesNothingBehind) {
    const std::vector<std::uint8_t> old(1000, 7);
    WriteFileAtomic(mount_ / "theme.bt2", old);
    const std::vector<std::uint8_t> huge(200 * 1024, 1);
    try {
        WriteFileAtomic(mount_ / "theme.bt2", huge);
        FAIL() << "the write succeeded on a full disk";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::CannotWrite);
        EXPECT_NE(std::string(e.what()).find("theme.bt2"), std::string::npos);
    }
    EXPECT_EQ(ReadBytes(mount_ / "theme.bt2"), old);
    EXPECT_EQ(EntriesIn(mount_), 1u);
}

}  // namespace
}  // namespace picoran
