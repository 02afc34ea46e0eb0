#include "formats/file_io.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "formats/path_text.h"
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

// The temporary name does not grow with the target's: the longest name the
// system allows can be written.
TEST(AtomicWrite, EveryNameTheSystemAllowsCanBeWritten) {
    TempDir dir;
    for (const std::size_t length : {235, 255}) {
        const fs::path target = dir / std::string(length, 'n');
        WriteFileAtomic(target, std::vector<std::uint8_t>{1, 2});
        EXPECT_EQ(ReadBytes(target), (std::vector<std::uint8_t>{1, 2})) << length;
        fs::remove(target);
    }
    EXPECT_EQ(EntriesIn(dir.path()), 0u);
}
// The names of the users' files in any script: no conversion through the
// system's ANSI code page may lose them.
TEST(AtomicWrite, JapaneseNamesAreWrittenAndReplaced) {
    TempDir dir;
    const fs::path target = dir.path() / PathFromUtf8("テスト面.wr2");
    WriteBytes(target, {1, 2, 3});
    WriteFileAtomic(target, std::vector<std::uint8_t>{4, 5});
    EXPECT_EQ(ReadBytes(target), (std::vector<std::uint8_t>{4, 5}));
    EXPECT_EQ(test::FilesIn(dir.path()), std::vector<std::string>{"テスト面.wr2"});
    EXPECT_EQ(ReadFileExactly(target, 2, "test"), (std::vector<std::uint8_t>{4, 5}));
}

// Bytes go to the file as they are: no line ends added, none taken away.
TEST(AtomicWrite, BytesAreWrittenAndReadUnchanged) {
    TempDir dir;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    bytes.insert(bytes.end(), {'\r', '\n', '\n', 0x1A, '\r'});
    WriteFileAtomic(dir / "b", bytes);
    EXPECT_EQ(ReadBytes(dir / "b"), bytes);
    EXPECT_EQ(ReadFilePrefix(dir / "b", 1000), bytes);
}

#ifdef _WIN32
// A file that another program holds open without sharing its deletion cannot
// be replaced: the write fails, the old file stays and nothing is left beside it.
TEST(AtomicWrite, FailedReplacementKeepsThePreviousFile) {
    TempDir dir;
    WriteBytes(dir / "a", {1, 2, 3});
    const HANDLE held = CreateFileW((dir / "a").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const FileErrorKind kind = WriteErrorKind(dir / "a");
    CloseHandle(held);
    EXPECT_EQ(kind, FileErrorKind::CannotWrite);
    EXPECT_EQ(ReadBytes(dir / "a"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}
#endif

}  // namespace
}  // namespace picoran
