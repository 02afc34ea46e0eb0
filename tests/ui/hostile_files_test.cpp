// Hostile files for every way in of the editor: given at start, through the
// file dialogs of the menu and as a recovery copy. Each runs in an editor of
// its own, which must come back within a time limit, stay within a memory
// limit (its peak measured against an editor that opened a sound file) and
// say why it refused the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "formats/archive.h"
#include "formats/theme_file.h"
#include "support/document_image.h"
#include "support/large_png.h"
#include "support/temp_dir.h"

namespace picoran::test {
namespace {

namespace fs = std::filesystem;
using ByteVec = std::vector<std::uint8_t>;

constexpr auto kTimeLimit = std::chrono::seconds(30);
// Far less than any hostile file below would cost read or decoded whole.
constexpr long kMemoryLimitKilobytes = 48 * 1024;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ChildRun {
    bool finished = false;
    int status = -1;
    long peakKilobytes = 0;
    std::string out;
};

// The editor taking `file` in `way`, in a home folder of its own.
ChildRun RunEditor(const std::string& way, const fs::path& file, const fs::path& home) {
    fs::create_directories(home / "runtime");
    fs::permissions(home / "runtime", fs::perms::owner_all);
    const fs::path out = home / "out.txt";
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
        // The messages looked for below are the Japanese ones.
        ::setenv("LANGUAGE", "ja", 1);
        const int written = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(written, 1);
        ::execl(PICORAN_HOSTILE_CHILD, PICORAN_HOSTILE_CHILD, way.c_str(), file.c_str(), nullptr);
        ::_exit(127);
    }
    ChildRun run;
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    rusage usage{};
    int status = 0;
    for (;;) {
        const pid_t ended = ::wait4(child, &status, WNOHANG, &usage);
        if (ended == child) {
            run.finished = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::wait4(child, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKilobytes = usage.ru_maxrss;
    run.out = Slurp(out);
    return run;
}

StageDocument SoundDocument() {
    StageDocument doc{};
    ResetDocument(doc);
    doc.Colors[0][0][0] = 0;
    doc.Shades[0][0][0] = 2;
    return doc;
}

// A theme file whose entry is changed at `at` (from the entry's start).
ByteVec ThemeWith(std::size_t at, std::uint32_t value, std::size_t storedBytes = 0) {
    const ByteVec stored(storedBytes, 0);
    const StageDocument doc = SoundDocument();
    const ArchiveMemberData member{
        kThemeMemberName, storedBytes ? std::span(stored) : std::span(Bytes(doc), kDocumentSize)};
    ByteVec bytes = BuildArchive(std::span(&member, 1), false);
    for (int i = 0; i < 4; ++i)
        bytes[kArchiveHeaderSize + at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

struct Hostile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

const Hostile kHostileFiles[] = {
    {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    {"link to a fifo",
     [](const fs::path& p) {
         const fs::path fifo = p.parent_path() / "fifo";
         ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
         fs::create_symlink(fifo, p);
     }},
    {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    {"folder", [](const fs::path& p) { fs::create_directory(p); }},
    {"sparse 2 GB with the archive magic",
     [](const fs::path& p) {
         ByteVec header(kArchiveHeaderSize + kArchiveEntrySize, 0);
         std::copy(kArchiveMagic.begin(), kArchiveMagic.end(), header.begin() + 4);
         header[8] = 1;  // one member
         WriteBytes(p, header);
         fs::resize_file(p, 2ULL << 30);
     }},
    {"damaged archive",
     [](const fs::path& p) { WriteBytes(p, ThemeWith(0, 0x7ffffff0)); }},  // data far away
    {"bomb archive", [](const fs::path& p) { WriteBytes(p, ThemeWith(8, 0x7fffffff, 9'300'000)); }},
    {"picture claiming 100000 x 100000",
     [](const fs::path& p) { WriteBytes(p, ClaimedSizePng(100000, 100000)); }},
    {"picture cut short",
     [](const fs::path& p) {
         ByteVec picture = LargePng(300, 300);
         picture.resize(picture.size() / 2);
         WriteBytes(p, picture);
     }},
};

struct Way {
    const char* way;
    const char* extension;  // of the hostile file's name
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.way << " ." << way.extension; }

class HostileFiles : public ::testing::TestWithParam<Way> {
  protected:
    // What an editor that opened a sound work file took at its peak.
    static long BaselineKilobytes() {
        static const long baseline = [] {
            TempDir dir;
            WriteBytes(dir / "sound.wr2", ImageOf(SoundDocument()));
            const ChildRun run = RunEditor("given", dir / "sound.wr2", dir / "home");
            EXPECT_TRUE(run.finished && run.status == 0) << run.out;
            return run.peakKilobytes;
        }();
        return baseline;
    }
};

TEST_P(HostileFiles, EachIsRefusedInTimeWithinMemoryWithAMessage) {
    const Way way = GetParam();
    const long limit = BaselineKilobytes() + kMemoryLimitKilobytes;
    for (const Hostile& hostile : kHostileFiles) {
        SCOPED_TRACE(hostile.name);
        TempDir dir;
        const fs::path file = dir / (std::string("hostile.") + way.extension);
        hostile.make(file);
        const ChildRun run = RunEditor(way.way, file, dir / "home");
        EXPECT_TRUE(run.finished) << "still running after the time limit";
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_LT(run.peakKilobytes, limit) << "peak " << run.peakKilobytes << " KB";
        EXPECT_TRUE(run.out.ends_with("done\n")) << run.out;
        // Told: in a message or an error naming the file, or as a damaged copy.
        const bool told = way.way == std::string("recovery")
                              ? run.out.find("壊れている") != std::string::npos
                              : run.out.find("hostile.") != std::string::npos ||
                                    run.out.find("形式が異なります") != std::string::npos ||
                                    run.out.find("画像が大きすぎます") != std::string::npos;
        EXPECT_TRUE(told) << run.out;
        const std::string kind = hostile.name;
        if (way.way != std::string("recovery") &&
            (kind == "fifo" || kind == "link to a fifo" || kind == "device")) {
            EXPECT_NE(run.out.find(": 通常のファイルではありません"), std::string::npos) << run.out;
        }
        if (way.extension == std::string("png") && kind == "picture claiming 100000 x 100000") {
            EXPECT_NE(run.out.find("message: 画像が大きすぎます（100000 x 100000 ピクセル）"),
                      std::string::npos)
                << run.out;
        }
        if (way.extension == std::string("png") && kind == "picture cut short") {
            EXPECT_EQ(run.out.find("dialog: "), std::string::npos) << run.out;
        }
        if (way.extension == std::string("bt2") && kind == "bomb archive") {
            EXPECT_NE(run.out.find("states 2147483647 bytes"), std::string::npos) << run.out;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWayIn, HostileFiles,
                         ::testing::Values(Way{"given", "wr2"}, Way{"given", "bt2"},
                                           Way{"given", "sd2"}, Way{"given", "png"},
                                           Way{"open-work", "wr2"}, Way{"open-theme", "bt2"},
                                           Way{"open-stage", "sd2"}, Way{"open-picture", "png"},
                                           Way{"recovery", "recovery"}),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             std::string name =
                                 std::string(info.param.way) + "_" + info.param.extension;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace picoran::test
