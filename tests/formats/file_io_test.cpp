#include "formats/file_io.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/temp_dir.h"

namespace picoran {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

FileErrorKind WriteErrorKind(const fs::path& path) {
    const std::vector<std::uint8_t> bytes(100, 1);
    try {
        WriteFileAtomic(path, bytes);
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        return e.kind();
    }
    ADD_FAILURE() << "the write succeeded";
    return FileErrorKind::Malformed;
}

std::size_t EntriesIn(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
}

TEST(AtomicWrite, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    TempDir dir;
    WriteBytes(dir / "a", {1, 2, 3});
    WriteFileAtomic(dir / "a", std::vector<std::uint8_t>{9});
    EXPECT_EQ(ReadBytes(dir / "a"), (std::vector<std::uint8_t>{9}));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(AtomicWrite, TargetThatIsAFolderIsRefused) {
    TempDir dir;
    fs::create_directory(dir / "folder");
    EXPECT_EQ(WriteErrorKind(dir / "folder"), FileErrorKind::CannotWrite);
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(AtomicWrite, MissingFolderIsRefused) {
    TempDir dir;
    EXPECT_EQ(WriteErrorKind(dir / "none" / "a"), FileErrorKind::CannotWrite);
}

// A folder where no file can be created (immutable even for root): the old file stays.
TEST(AtomicWrite, FailedWriteKeepsThePreviousFile) {
    TempDir dir;
    fs::create_directory(dir / "locked");
    WriteBytes(dir / "locked" / "a", {1, 2, 3});
    const std::string locked = (dir / "locked").string();
    if (std::system(("chattr +i '" + locked + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "chattr is not available here";
    const FileErrorKind kind = WriteErrorKind(dir / "locked" / "a");
    std::system(("chattr -i '" + locked + "'").c_str());
    EXPECT_EQ(kind, FileErrorKind::CannotWrite);
    EXPECT_EQ(ReadBytes(dir / "locked" / "a"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(EntriesIn(dir / "locked"), 1u);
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
        if (mounted_) std::system(("umount '" + mount_.string() + "'").c_str());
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
