/*
 * Runs the command-line tool on small files in a temporary directory, then checks its exit status,
 * its output and error text and the files it leaves. Input is either one sample document turned
 * into file bytes, or a raw byte vector in which a few set bytes decide the outcome. Converted
 * files are loaded back with the library's own functions and compared with what the tests expect.
 * Status 0 means success, 1 a refused file and 2 a wrong command line.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "formats/work_file.h"
#include "support/document_image.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

using test::ImageOf;
using test::ReadBytes;
using test::RunTool;
using test::TempDir;
using test::WriteBytes;

// A version-121 work file with a few blocks, a Shift_JIS author name and 20 as its last stage.
StageDocument SampleDocument() {
    StageDocument doc{};
    ResetDocument(doc);
    doc.Version = 121;
    // Stages count from 0 here, so 20 lies past the last index, 15; info must still report 16
    // stages.
    doc.LastStage = 20;
    std::memcpy(doc.AuthorName, "\x82\xD2\x82\xB1\0", 5);  // "ぴこ"
    std::memcpy(doc.ThemeName, "theme\0", 6);
    // The indices are stage, column and row, so the two halves lie side by side in columns 0 and
    // 1. With the mini block at column 5 they make three red cells, the 3 in "Red 1/3".
    doc.Colors[0][0][0] = doc.Colors[0][1][0] = 0;
    doc.Shades[0][0][0] = doc.Shades[0][1][0] = 5;
    doc.Kinds[0][0][0] = ckYokoLeft;
    doc.Kinds[0][1][0] = ckYokoRight;
    doc.Colors[0][5][5] = 0;
    doc.Shades[0][5][5] = 4;
    doc.Kinds[0][5][5] = ckMini;
    // Sits in the last stage, so info must go through to index 15 to count it.
    doc.Colors[15][2][2] = kBlack;
    doc.Shades[15][2][2] = 0;
    return doc;
}

TEST(ToolInfo, DescribesAWorkFile) {
    TempDir dir;
    WriteBytes(dir / "a.wr2", ImageOf(SampleDocument()));
    const auto r = RunTool({"info", (dir / "a.wr2").string()}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("version: 121"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("author: ぴこ"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("theme: theme"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stages: 16"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stage 1: Red 1/3 Green 0/0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stage 16:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Black 0/1"), std::string::npos)
        << "black of version 121 reads as shade 9";
}

// The tool speaks English in every locale, its colour names too.
TEST(ToolInfo, NamesTheColoursInTheLanguageOfItsOutput) {
    TempDir dir;
    WriteBytes(dir / "a.wr2", ImageOf(SampleDocument()));
    // The empty prefix keeps the environment the tests were started in; on Windows it is the only
    // run.
    std::vector<std::string> prefixes = {""};
#ifndef _WIN32
    // Both prefixes set all three variables, so values inherited from the caller do not decide the
    // result.
    prefixes.push_back("LANGUAGE=ja LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 ");
    prefixes.push_back("LANGUAGE= LANG=C LC_ALL=C ");
#endif
    for (const std::string& prefix : prefixes) {
        SCOPED_TRACE(prefix);
#ifdef _WIN32
        const auto r = RunTool({"info", (dir / "a.wr2").string()}, dir.path());
#else
        const auto r = RunTool({"info", (dir / "a.wr2").string()}, dir.path(), prefix);
#endif
        ASSERT_EQ(r.status, 0) << r.err;
        // Matching up to the line break fixes the order of the colours and shows that nothing
        // follows Black.
        EXPECT_NE(r.out.find("stage 16: Red 0/0 Green 0/0 Blue 0/0 Purple 0/0 Light blue 0/0 "
                             "Silver 0/0 Gold 0/0 Orange 0/0 Ultramarine 0/0 Black 0/1\n"),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find("赤"), std::string::npos) << r.out;
    }
}

TEST(ToolConvert, WritesVersion122ThatLoadsBackToTheSameDocument) {
    TempDir dir;
    WriteBytes(dir / "a.wr2", ImageOf(SampleDocument()));
    const auto r =
        RunTool({"convert", (dir / "a.wr2").string(), (dir / "b.wr2").string()}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;

    StageDocument loaded{};
    LoadWorkFile(dir / "a.wr2", loaded);
    // The expected header takes 15, the index of the sixteenth stage, in place of the 20 stored in
    // the sample.
    FillHeader(loaded, ReadName(loaded.AuthorName), ReadName(loaded.ThemeName), 15);
    EXPECT_EQ(ReadBytes(dir / "b.wr2"), ImageOf(loaded));

    // Loading the converted file must change nothing more: the black shade, stored as 0 and read
    // as 9, may not be converted twice.
    StageDocument again{};
    LoadWorkFile(dir / "b.wr2", again);
    EXPECT_EQ(std::memcmp(&again, &loaded, kDocumentSize), 0);
}

TEST(ToolConvert, LegacyFileBecomesAWorkFile) {
    TempDir dir;
    std::vector<std::uint8_t> legacy(3132, 0);
    legacy[12] = 110;
    legacy[56] = 2;
    // The stored 4 comes back as colour 3 in column 1, row 0, one less than in the legacy file.
    legacy[60] = 4;
    WriteBytes(dir / "old.wrk", legacy);
    ASSERT_EQ(
        RunTool({"convert", (dir / "old.wrk").string(), (dir / "new.wr2").string()}, dir.path())
            .status,
        0);
    StageDocument doc{};
    LoadWorkFile(dir / "new.wr2", doc);
    EXPECT_EQ(doc.Version, 122);
    EXPECT_EQ(doc.LastStage, 2);
    EXPECT_EQ(doc.Colors[0][1][0], 3);
}

TEST(ToolErrors, RefusedFilesFailWithOneLineAndWriteNothing) {
    TempDir dir;
    // Long enough for three planes of 16 stages with 24 by 24 cells (27648 bytes) and a 60-byte
    // header, so the version, not the length, gets it refused.
    std::vector<std::uint8_t> unknown(27708, 0);
    unknown[12] = 123;
    WriteBytes(dir / "unknown.wr2", unknown);
    WriteBytes(dir / "short.wr2", std::vector<std::uint8_t>(20, 0));
    // Here the version is a known one and the length falls short, so the error names the file
    // instead of the format.
    std::vector<std::uint8_t> cut(27000, 0);
    cut[12] = 122;
    WriteBytes(dir / "cut.wr2", cut);

    struct Case {
        std::string input;
        std::string message;
    };
    const Case cases[] = {
        {"unknown.wr2", "形式が異なります！"},
        {"short.wr2", "形式が異なります！"},
        {"cut.wr2", "cut.wr2"},
        {"missing.wr2", "missing.wr2"},
    };
    for (const auto& c : cases) {
        for (const char* command : {"convert", "info"}) {
            std::vector<std::string> args = {command, (dir / c.input).string()};
            if (std::string(command) == "convert") args.push_back((dir / "out.wr2").string());
            const auto r = RunTool(args, dir.path());
            EXPECT_EQ(r.status, 1) << command << " " << c.input;
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
            // Exactly one line break means one line of error text.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_FALSE(std::filesystem::exists(dir / "out.wr2"));
        }
    }
}

TEST(ToolErrors, UsageErrorsExitWithTwoAndHelpWithZero) {
    TempDir dir;
    EXPECT_EQ(RunTool({}, dir.path()).status, 2);
    EXPECT_EQ(RunTool({"frobnicate"}, dir.path()).status, 2);
    // The named file does not exist, yet the status is 2 and not 1: the missing argument counts
    // before the file does.
    const auto missingArg = RunTool({"convert", "only-one"}, dir.path());
    EXPECT_EQ(missingArg.status, 2);
    EXPECT_NE(missingArg.err.find("usage: picoran-tool convert"), std::string::npos);
    const auto help = RunTool({"info", "--help"}, dir.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: picoran-tool info FILE"), std::string::npos);
    EXPECT_EQ(RunTool({"--help"}, dir.path()).status, 0);
}

}  // namespace
}  // namespace picoran
