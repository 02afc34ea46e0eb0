/*
 * Runs the export, pack, unpack and info commands on files made in a temporary folder and checks
 * exit status, messages and resulting bytes. WorkDocument supplies the work file for the theme
 * tests, while BuildArchive makes archives directly, including ones with names or sizes that have
 * to be refused. Good results are compared with what the library's own functions give for the same
 * input. Refusals are checked from two sides: the message gives the reason, and no output has
 * appeared or changed. The ThemeCommands fixture gives each test its own folder and a shorter way
 * to call the tool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/archive.h"
#include "formats/theme_file.h"
#include "formats/work_file.h"
#include "support/document_image.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

namespace fs = std::filesystem;
using ByteVec = std::vector<std::uint8_t>;
using test::FilesIn;
using test::ImageOf;
using test::ReadBytes;
using test::RunTool;
using test::TempDir;
using test::WriteBytes;

// A version-121 work file with a block on each of its first `stages` stages,
// names of 17 bytes without a zero, and 20 as its last stage.
StageDocument WorkDocument(int stages) {
    StageDocument doc{};
    ResetDocument(doc);
    doc.Version = 121;
    // Lies past the last stage index, 15, so the commands have to limit it.
    doc.LastStage = 20;
    // The copy stops before the literal's own terminating zero, so a reader of the name cannot
    // count on finding one within these 17 bytes.
    std::memcpy(doc.AuthorName, "ABCDEFGHIJKLMNOPQ", 17);
    // Each of the four characters takes two bytes in Shift-JIS, which makes eight, and the ninth
    // byte is the zero that ends the name.
    std::memcpy(doc.ThemeName, "\x82\xD2\x82\xB1\x82\xE7\x82\xF1\0", 9);  // "ぴこらん"
    for (int s = 0; s < stages; ++s) {
        // The block is the only one of its stage and sits in a different cell each time, so
        // clearing [s][3][s] empties stage s and mixed-up stages would be noticed.
        doc.Colors[s][3][s] = 2;
        doc.Shades[s][3][s] = 7;
    }
    return doc;
}

class ThemeCommands : public ::testing::Test {
  protected:
    test::ToolResult Run(const std::vector<std::string>& args) { return RunTool(args, scratch); }
    std::string At(const std::string& name) const { return (dir / name).string(); }

    // Has to stay declared before scratch: members are initialised in the order of declaration,
    // and the initialiser of scratch already uses this folder.
    TempDir dir;
    // Captured output goes beside, so that the folder's listing shows only what the tool wrote.
    fs::path scratch = [this] {
        fs::create_directories(dir / "scratch");
        return dir / "scratch";
    }();
};

TEST_F(ThemeCommands, ExportWritesTheDocumentAsTheEditorPreparesIt) {
    WriteBytes(dir / "w.wr2", ImageOf(WorkDocument(16)));
    const auto r = Run({"export", At("w.wr2"), At("t.bt2")});
    ASSERT_EQ(r.status, 0) << r.err;

    StageDocument expected{};
    ResetDocument(expected);
    LoadWorkFile(dir / "w.wr2", expected);
    // Builds the expected document by the library's own steps: load the work file, then fill the
    // header with the two names and the last stage, limited from 20 to 15.
    FillHeader(expected, "ABCDEFGHIJKLMNOPQ", "\x82\xD2\x82\xB1\x82\xE7\x82\xF1", 15);
    EXPECT_EQ(ReadBytes(dir / "t.bt2"), BuildThemeFile(expected));
    // The work file was written as version 121, so the exported theme carries a newer version
    // number than its source.
    EXPECT_EQ(expected.Version, 122);
}

TEST_F(ThemeCommands, ExportRefusesAnEmptyStageInUseAndWritesNothing) {
    StageDocument doc = WorkDocument(16);
    // Takes away the only block of the stage with index 7, which the message below counts as stage
    // 8.
    doc.Colors[7][3][7] = NoColor;
    WriteBytes(dir / "w.wr2", ImageOf(doc));
    // Something is already at the output path, so the test can tell that a refused export leaves
    // an existing file as it was.
    WriteBytes(dir / "t.bt2", {9, 9});
    const auto r = Run({"export", At("w.wr2"), At("t.bt2")});
    EXPECT_EQ(r.status, 1);
    // One line, naming the file.
    EXPECT_EQ(r.err, At("w.wr2") +
                         ": ブロックが存在しないステージが含まれているので テーマファイルは作成"
                         "できません。 （ステージ 8）\n");
    EXPECT_EQ(ReadBytes(dir / "t.bt2"), ByteVec({9, 9}));
    // The full listing also shows that no half-written or temporary file stays behind.
    EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"scratch", "t.bt2", "w.wr2"}));
}

// The document has a block on its first stage only. With 0 as the last stage that is enough; with
// 1 the empty second stage comes into use and the export is refused.
TEST_F(ThemeCommands, ExportChecksOnlyTheStagesInUse) {
    StageDocument doc = WorkDocument(1);
    doc.LastStage = 0;
    WriteBytes(dir / "w.wr2", ImageOf(doc));
    EXPECT_EQ(Run({"export", At("w.wr2"), At("t.bt2")}).status, 0);

    doc.LastStage = 1;
    WriteBytes(dir / "w.wr2", ImageOf(doc));
    EXPECT_EQ(Run({"export", At("w.wr2"), At("u.bt2")}).status, 1);
    EXPECT_FALSE(fs::exists(dir / "u.bt2"));
}

TEST_F(ThemeCommands, ExportLeavesTheCurrentFolderAlone) {
    const fs::path cwd = dir / "cwd";
    fs::create_directories(cwd);
    // This is the name of the member inside a theme file. A file of that name in the current
    // folder must be neither overwritten nor removed by an export.
    WriteBytes(cwd / "blockstg.bss", {42});
    WriteBytes(dir / "w.wr2", ImageOf(WorkDocument(16)));
    const fs::path previous = fs::current_path();
    fs::current_path(cwd);
    const auto r = Run({"export", At("w.wr2"), At("t.bt2")});
    // The current folder belongs to the whole process, and ASSERT_EQ leaves the test when it
    // fails, so the old folder is restored before the check.
    fs::current_path(previous);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FilesIn(cwd), std::vector<std::string>{"blockstg.bss"});
    EXPECT_EQ(ReadBytes(cwd / "blockstg.bss"), ByteVec({42}));
}

TEST_F(ThemeCommands, UnpackGivesBackTheWorkFileOfATheme) {
    WriteBytes(dir / "w.wr2", ImageOf(WorkDocument(16)));
    ASSERT_EQ(Run({"export", At("w.wr2"), At("t.bt2")}).status, 0);
    // For a theme file the second path names the work file to write, not a folder as with other
    // archives.
    const auto r = Run({"unpack", At("t.bt2"), At("back.wr2")});
    ASSERT_EQ(r.status, 0) << r.err;

    const ByteVec archive = ReadBytes(dir / "t.bt2");
    const ArchiveDirectory d = ReadArchiveDirectory(archive, "t.bt2");
    // The result has to be the expanded member byte for byte; loading it again below shows that it
    // also opens as a work file.
    EXPECT_EQ(ReadBytes(dir / "back.wr2"), ExtractMember(archive, d, d.entries[0], "t.bt2"));
    StageDocument reopened{};
    ResetDocument(reopened);
    LoadWorkFile(dir / "back.wr2", reopened);
    EXPECT_EQ(reopened.Colors[15][3][15], 2);
    EXPECT_EQ(ReadName(reopened.AuthorName), "ABCDEFGHIJKLMNOPQ");
}

TEST_F(ThemeCommands, PackAndUnpackRoundTrip) {
    fs::create_directories(dir / "in" / "sub");
    WriteBytes(dir / "in" / "a.txt", ByteVec(5000, 'a'));
    WriteBytes(dir / "in" / "sub" / "b.bin", {1, 2, 3, 1, 2, 3, 1, 2, 3});
    WriteBytes(dir / "in" / "empty", {});
    // Goes through the same three files with and without compression. The second pass writes over
    // the x.arc of the first.
    for (const bool store : {false, true}) {
        std::vector<std::string> args = {"pack"};
        if (store) args.push_back("--store");
        args.insert(args.end(), {At("x.arc"), At("in/a.txt"), At("in/sub/b.bin"), At("in/empty")});
        const auto packed = Run(args);
        ASSERT_EQ(packed.status, 0) << packed.err;

        const ByteVec archive = ReadBytes(dir / "x.arc");
        const ArchiveDirectory d = ReadArchiveDirectory(archive, "x.arc");
        EXPECT_EQ(d.compressed, !store);
        ASSERT_EQ(d.entries.size(), 3u);
        EXPECT_EQ(d.entries[1].storedName, "b.bin") << "stored under its base name";
        if (store)
            EXPECT_EQ(d.entries[0].storedSize, 5000u);
        else
            EXPECT_LT(d.entries[0].storedSize, 5000u);

        // Without this the files of the first pass could stand in for ones that the second failed
        // to write.
        fs::remove_all(dir / "out");
        const auto r = Run({"unpack", At("x.arc"), At("out")});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(FilesIn(dir / "out"), (std::vector<std::string>{"a.txt", "b.bin", "empty"}));
        EXPECT_EQ(ReadBytes(dir / "out" / "a.txt"), ByteVec(5000, 'a'));
        EXPECT_EQ(ReadBytes(dir / "out" / "b.bin"), ByteVec({1, 2, 3, 1, 2, 3, 1, 2, 3}));
        EXPECT_TRUE(ReadBytes(dir / "out" / "empty").empty());
    }
}

TEST_F(ThemeCommands, UnpackOfAnArchiveWithoutMembersMakesAnEmptyFolder) {
    const ByteVec none = BuildArchive({}, true);
    // An archive without members is the header alone, 256 bytes; the first directory entry would
    // start right after it.
    ASSERT_EQ(none.size(), 256u);
    WriteBytes(dir / "none.arc", none);
    ASSERT_EQ(Run({"unpack", At("none.arc"), At("out")}).status, 0);
    EXPECT_TRUE(FilesIn(dir / "out").empty());
}

// Two files of one name, in any letter case, and a name that unpack would
// refuse are never stored.
TEST_F(ThemeCommands, PackRefusesNamesThatWouldNotUnpack) {
    fs::create_directories(dir / "a");
    struct Case {
        std::string first, second, why;
    };
    // Each pair lies in two folders, a/ and the one above, so both files can exist although they
    // would be stored under one name. The message gives the name of the second file, hence 'Y'.
    std::vector<Case> cases = {{"x", "x", "two files would be stored as 'x'"},
                               {"y", "Y", "two files would be stored as 'Y'"}};
#ifndef _WIN32  // files that only other systems can hold
    cases.push_back({"x", "a:b", "the name 'a:b' holds a character"});
    cases.push_back({"x", "con.txt", "the name 'con.txt' is the name of a Windows device"});
#endif
    for (const auto& c : cases) {
        WriteBytes(dir / "a" / c.first, {1});
        WriteBytes(dir / c.second, {2});
        const auto r = Run({"pack", At("p.arc"), At("a/" + c.first), At(c.second)});
        EXPECT_EQ(r.status, 1) << c.second;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "p.arc"));
    }
    EXPECT_EQ(Run({"pack", At("p.arc")}).status, 2) << "at least one file";
}

// Names that would leave the output folder, and members that are damaged:
// the whole archive is refused before anything is written.
TEST_F(ThemeCommands, UnpackRefusesUnsafeNamesAndDamagedMembers) {
    const ByteVec data(100, 'd');
    const std::vector<std::string> unsafe = {"../evil", "..", ".", "", "a/b", "/tmp/abs", "a\\b"};
    for (const auto& name : unsafe) {
        // The good member comes first, so a tool that wrote members while still checking them
        // would leave it behind and fail the test.
        const ArchiveMemberData members[] = {{"fine", data}, {name, data}};
        WriteBytes(dir / "bad.arc", BuildArchive(members, true));
        // The output folder is nested, so "../evil" would end up in out, and the check that out
        // does not exist covers that too.
        const auto r = Run({"unpack", At("bad.arc"), At("out/inner")});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_FALSE(fs::exists(dir / "out")) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "evil"));

    const ArchiveMemberData twice[] = {{"same", data}, {"same", data}};
    WriteBytes(dir / "twice.arc", BuildArchive(twice, false));
    EXPECT_EQ(Run({"unpack", At("twice.arc"), At("out")}).status, 1);

    // A member that expands to less than it states.
    const ArchiveMemberData one{"m", data};
    ByteVec wrong = BuildArchive(std::span(&one, 1), true);
    // Offset 8 of the first directory entry holds the lowest byte of the expanded size. It changes
    // from 100 to 101, one byte more than the data gives.
    wrong[256 + 8] = 101;
    WriteBytes(dir / "wrong.arc", wrong);
    auto r = Run({"unpack", At("wrong.arc"), At("out")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("\"m\""), std::string::npos) << r.err;

    // Cut short, not an archive at all, a directory past the end.
    ByteVec cut = BuildArchive(std::span(&one, 1), true);
    // The directory still states the full stored size, but the last three bytes of the member are
    // gone.
    cut.resize(cut.size() - 3);
    WriteBytes(dir / "cut.arc", cut);
    // 300 bytes are more than the 256 of a header, so this file cannot be refused just for being
    // shorter than one.
    WriteBytes(dir / "text.arc", ByteVec(300, 'x'));
    ByteVec many = BuildArchive(std::span(&one, 1), true);
    // Raises the member count in the header from 1 to 50, while the file holds a single entry.
    many[8] = 50;
    WriteBytes(dir / "many.arc", many);
    for (const char* name : {"cut.arc", "text.arc", "many.arc", "missing.arc"}) {
        r = Run({"unpack", At(name), At("out")});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_FALSE(r.err.empty()) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "out"));
}

// Names that Windows would take for a drive, a stream or a device, or would
// change, are refused on every system, saying why; names that only look like
// them are written.
TEST_F(ThemeCommands, UnpackRefusesNamesThatWindowsWouldMisread) {
    const ByteVec data(10, 'd');
    const std::string character = "a character that Windows file names cannot hold";
    const std::string device = "is the name of a Windows device";
    const std::string end = "ends in a dot or a space";
    // For a device only the part before the first dot counts, without spaces at its end and in any
    // letter case: "Nul.tar.gz" is NUL and "Com3 .x" is COM3. The bytes C2 B9 and C2 B3 are a
    // raised 1 and 3 in UTF-8, which Windows takes as digits here. The last entry clashes with the
    // member "fine", which differs only in case.
    const std::pair<std::string, std::string> refused[] = {
        {"a:b", character},
        {"C:x", character},
        {"x<y", character},
        {"y>x", character},
        {"say\"so\"", character},
        {"pipe|", character},
        {"what?", character},
        {"star*", character},
        {"tab\tname", character},
        {"del\x7f", character},
        {"CON", device},
        {"con.txt", device},
        {"Nul.tar.gz", device},
        {"aux", device},
        {"PRN.bt2", device},
        {"COM1", device},
        {"lpt9.wr2", device},
        {"Com3 .x", device},
        {"dot.", end},
        {"space ", end},
        {"テーマ. ", end},
        {"CONIN$", device},
        {"conout$.txt", device},
        {"COM\xC2\xB9", device},
        {"Lpt\xC2\xB3.x", device},
        {"FINE", "is stored twice"},
    };
    for (const auto& [name, why] : refused) {
        const ArchiveMemberData members[] = {{"fine", data}, {name, data}};
        WriteBytes(dir / "bad.arc", BuildArchive(members, true));
        const auto r = Run({"unpack", At("bad.arc"), At("out")});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_NE(r.err.find(why), std::string::npos) << name << ": " << r.err;
        EXPECT_FALSE(fs::exists(dir / "out")) << name;
    }

    // Close to the refused names but allowed: COM0 and com10 are not among COM1 to COM9, CONIN
    // lacks its dollar sign, C2 B4 is an accent and no digit, and the space in "x .y" is not at
    // the end of the name.
    const std::vector<std::string> kept = {"COM0",        "CONSOLE.txt", "LPT",       "com10",
                                           "a.b.c",       ".hidden",     "名前 付き", "x .y",
                                           "COM\xC2\xB4", "CONIN"};
    std::vector<ArchiveMemberData> members;
    for (const auto& name : kept) members.push_back({name, data});
    WriteBytes(dir / "fine.arc", BuildArchive(members, true));
    const auto r = Run({"unpack", At("fine.arc"), At("out")});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> sorted = kept;
    // The folder listing is compared in sorted order, while kept is in the order of storing.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(FilesIn(dir / "out"), sorted);
}

TEST_F(ThemeCommands, UnpackRefusesAThemeWhoseDataIsNoWorkFile) {
    // Has the size of a real work file, as the info output further down shows, so the refusal
    // comes from the contents and not from the length.
    const ByteVec notWork(27708, 0);  // version 0
    // The member carries the name used in theme files, so unpack treats the archive as a theme and
    // has to check the data as a work file.
    const ArchiveMemberData member{kThemeMemberName, notWork};
    WriteBytes(dir / "t.bt2", BuildArchive(std::span(&member, 1), true));
    const auto r = Run({"unpack", At("t.bt2"), At("w.wr2")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("形式が異なります！"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "w.wr2"));
}

TEST_F(ThemeCommands, InfoDescribesArchives) {
    WriteBytes(dir / "w.wr2", ImageOf(WorkDocument(16)));
    ASSERT_EQ(Run({"export", At("w.wr2"), At("t.bt2")}).status, 0);
    const auto size = fs::file_size(dir / "t.bt2");
    auto r = Run({"info", At("t.bt2")});
    ASSERT_EQ(r.status, 0) << r.err;
    // What is left of the file after the 256-byte header and one directory entry of 268 bytes, 524
    // in all, is the stored size of the single member.
    EXPECT_NE(
        r.out.find("kind: theme file\ncompressed: yes\nmembers: 1\n  blockstg.bss: 27708 -> " +
                   std::to_string(size - 524) + " bytes ("),
        std::string::npos)
        << r.out;
    // Then what the theme holds, as for a work file.
    EXPECT_NE(r.out.find("\nversion: 122\nauthor: ABCDEFGHIJKLMNOPQ\ntheme: ぴこらん\nstages: 16\n"
                         "stage 1: Red 0/0 Green 0/0 Blue 0/1"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\nstage 16: "), std::string::npos) << r.out;

    const ByteVec data(100, 'd');
    const ArchiveMemberData one{"m", data};
    ByteVec wrong = BuildArchive(std::span(&one, 1), false);
    // Now the stated size is one less than the 100 bytes stored. Since 100 / 99 is 1.0101, the
    // line shows 101.0%. The damage makes the status 1, yet the description is still printed in
    // full.
    wrong[256 + 8] = 99;
    WriteBytes(dir / "wrong.arc", wrong);
    r = Run({"info", At("wrong.arc")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(
        r.out.find(
            "kind: archive\ncompressed: no\nmembers: 1\n  m: 99 -> 100 bytes (101.0%) damaged"),
        std::string::npos)
        << r.out;
}

}  // namespace
}  // namespace picoran
