// File names beyond ASCII on the command line and in what the tool writes, and
// outputs that replace files already there: on Windows these pass through the
// UTF-16 command line and the system's replacement of a file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/path_text.h"
#include "formats/work_file.h"
#include "support/document_image.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

namespace fs = std::filesystem;
using test::FilesIn;
using test::ImageOf;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// A work file whose theme is "テスト" in code page 932, two stages in use.
StageDocument JapaneseDocument() {
    StageDocument doc{};
    ResetDocument(doc);
    doc.LastStage = 1;
    std::memset(doc.ThemeName, 0, kNameFieldSize);
    std::memcpy(doc.ThemeName, "\x83\x65\x83\x58\x83\x67", 6);
    for (int s = 0; s < 2; ++s) {
        doc.Colors[s][3][s] = 2;
        doc.Shades[s][3][s] = 7;
    }
    return doc;
}

class JapaneseNames : public ::testing::Test {
  protected:
    // Arguments as the tool takes them: UTF-8 on every system.
    test::ToolResult Run(const std::vector<std::string>& args) {
        return test::RunTool(args, scratch);
    }
    fs::path At(const std::string& utf8) const { return dir.path() / PathFromUtf8(utf8); }
    std::string Arg(const std::string& utf8) const { return PathUtf8(At(utf8)); }

    TempDir dir;
    fs::path scratch = [this] {
        fs::create_directories(dir / "scratch");
        return dir / "scratch";
    }();
};

TEST_F(JapaneseNames, InfoReadsAFileNamedInJapaneseAndShowsItsNames) {
    WriteBytes(At("テスト面.wr2"), ImageOf(JapaneseDocument()));
    const auto r = Run({"info", Arg("テスト面.wr2")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("theme: テスト\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stages: 2\n"), std::string::npos) << r.out;

    // A file that cannot be read is named whole in the message.
    const auto missing = Run({"info", Arg("無い面.wr2")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find(Arg("無い面.wr2") + ": "), std::string::npos) << missing.err;
}

// The export, taken back by unpack, gives the work file with its name bytes
// unchanged; each output replaces a file of the same name.
TEST_F(JapaneseNames, ExportAndUnpackWriteJapaneseNamesOverFilesThere) {
    const std::vector<std::uint8_t> work = ImageOf(JapaneseDocument());
    WriteBytes(At("テスト面.wr2"), work);
    WriteBytes(At("テーマ.bt2"), {1, 2, 3});
    WriteBytes(At("戻した面.wr2"), {4, 5, 6});
    auto r = Run({"export", Arg("テスト面.wr2"), Arg("テーマ.bt2")});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Run({"unpack", Arg("テーマ.bt2"), Arg("戻した面.wr2")});
    ASSERT_EQ(r.status, 0) << r.err;

    const std::vector<std::uint8_t> back = ReadBytes(At("戻した面.wr2"));
    ASSERT_EQ(back.size(), kDocumentSize);
    EXPECT_EQ(std::memcmp(back.data() + offsetof(StageDocument, ThemeName),
                          JapaneseDocument().ThemeName, kNameFieldSize),
              0);
    EXPECT_GT(fs::file_size(At("テーマ.bt2")), 3u);
    EXPECT_EQ(FilesIn(dir.path()),
              (std::vector<std::string>{"scratch", "テスト面.wr2", "テーマ.bt2", "戻した面.wr2"}));
}

TEST_F(JapaneseNames, RenderNamesThePicturesAfterTheThemeInJapanese) {
    WriteBytes(At("テスト面.wr2"), ImageOf(JapaneseDocument()));
    fs::create_directory(At("絵"));
    WriteBytes(At("絵/テスト_01.bmp"), {0});
    const auto r = Run({"render", Arg("テスト面.wr2"), Arg("絵")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FilesIn(At("絵")), (std::vector<std::string>{"テスト_01.bmp", "テスト_02.bmp"}));
    EXPECT_GT(fs::file_size(At("絵/テスト_01.bmp")), 1u);
    const fs::path folder = At("絵");
    EXPECT_EQ(r.out, PathUtf8(folder / PathFromUtf8("テスト_01.bmp")) + "\n" +
                         PathUtf8(folder / PathFromUtf8("テスト_02.bmp")) + "\n");
}

TEST_F(JapaneseNames, PackAndUnpackKeepJapaneseMemberNames) {
    WriteBytes(At("面の一覧.txt"), {'a', '\r', '\n', 'b', '\n'});
    auto r = Run({"pack", Arg("束.arc"), Arg("面の一覧.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Run({"unpack", Arg("束.arc"), Arg("出力")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FilesIn(At("出力")), std::vector<std::string>{"面の一覧.txt"});
    EXPECT_EQ(ReadBytes(At("出力/面の一覧.txt")), ReadBytes(At("面の一覧.txt")));
}

}  // namespace
}  // namespace picoran
