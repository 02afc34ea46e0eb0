/*
 * Runs the tool's render command on small work files and checks exit status, error text and the
 * files it leaves behind. Document builds a stage document in memory, WriteWork puts its bytes on
 * disk, and RunTool starts the command on that path. The results are then compared with what the
 * render library gives for the same document, or read back through BmpPixels and ReadPng so that
 * both formats can be matched pixel by pixel. Each test works in a TempDir of its own, so the
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "formats/work_file.h"
#include "render/bmp_writer.h"
#include "render/stage_picture.h"
#include "render/stage_sheet.h"
#include "support/png_file.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

namespace fs = std::filesystem;
using test::FileNameSet;
using test::ReadBytes;
using test::RunTool;
using test::TempDir;
using test::WriteBytes;

// The theme has to be shorter than kNameFieldSize, because its length is not checked before the
// copy. lastStage goes in as given, even when it is out of range, which lets a test hand the tool
// a value such as -7 or 300.
StageDocument Document(const char* theme, int lastStage) {
    StageDocument doc{};
    ResetDocument(doc);
    doc.Version = kCurrentVersion;
    doc.LastStage = lastStage;
    // The copy below leaves out the terminating zero, so this fill supplies it and also clears
    // whatever would otherwise follow a short name.
    std::memset(doc.ThemeName, 0, kNameFieldSize);
    std::memcpy(doc.ThemeName, theme, std::strlen(theme));
    // Stage indexes start at 0 while file names start at 01, so this single block shows up in the
    // picture numbered 02.
    doc.Colors[1][2][3] = 4;
    doc.Shades[1][2][3] = 1;
    doc.Kinds[1][2][3] = ckMini;
    return doc;
}

void WriteWork(const fs::path& path, const StageDocument& doc) {
    // The two pointers mark the first byte and one past the last, so exactly kDocumentSize bytes
    // are written, with nothing added before or after them.
    WriteBytes(path, {Bytes(doc), Bytes(doc) + kDocumentSize});
}

// Reads four bytes, lowest first, and leaves it to the caller to make sure that at + 3 lies inside
// b. The bytes 40 02 00 00 (hex) give 0x40 + 0x200 = 576. The top byte is cast before its shift
// because a byte promotes to a signed int, where a value of 128 or more would reach the sign bit.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The pixels of a 24-bit BMP: rows from the bottom, blue-green-red, each row
// padded to 4 bytes.
render::RgbImage BmpPixels(const std::vector<std::uint8_t>& bmp) {
    // 54 bytes are the 14 of the BMP file header and the 40 of the info header. Anything shorter
    // gives an empty picture instead of a read past the end.
    if (bmp.size() < 54) return {};
    const int width = static_cast<int>(Le32(bmp, 18)), height = static_cast<int>(Le32(bmp, 22));
    const std::size_t offset = Le32(bmp, 10);
    // Rounds a row up to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16, while
    // 192 needs 576 and takes no padding.
    const std::size_t rowBytes = (3 * static_cast<std::size_t>(width) + 3) / 4 * 4;
    if (bmp.size() < offset + rowBytes * static_cast<std::size_t>(height)) return {};
    render::RgbImage picture(width, height);
    for (int y = 0; y < height; ++y) {
        // Picture row 0 is the last one stored, at index height - 1, so the rows are turned over
        // while they are read.
        const std::uint8_t* p = &bmp[offset + static_cast<std::size_t>(height - 1 - y) * rowBytes];
        for (int x = 0; x < width; ++x, p += 3) picture.Set(x, y, Rgb{p[2], p[1], p[0]});
    }
    return picture;
}

// Each named after the theme, "_" and the stage number in two digits, which a
// theme name ending in a digit does not run into.
TEST(ToolRender, WritesOneBmpPerStageInUseNamedAfterTheTheme) {
    TempDir dir;
    WriteWork(dir / "a.wr2", Document("Sample", 2));
    // The last stage is an index, so 2 means that three stages are in use and three files are
    // expected.
    const auto r =
        RunTool({"render", (dir / "a.wr2").string(), (dir / "out").string()}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FileNameSet(dir / "out"),
              (std::set<std::string>{"Sample_01.bmp", "Sample_02.bmp", "Sample_03.bmp"}));
    StageDocument doc = Document("Sample", 2);
    EXPECT_EQ(ReadBytes(dir / "out" / "Sample_02.bmp"),
              render::EncodeBmp(render::RenderStage(doc, 1)));
}

// Values below 0 count as 0 and values above 15 as 15, so -7 gives one file and 300 gives sixteen.
// The tool has to draw the limited range and not refuse the file.
TEST(ToolRender, LastStageOutsideItsRangeIsLimitedFirst) {
    const struct {
        int lastStage;
        std::size_t files;
    } cases[] = {{-7, 1}, {0, 1}, {15, 16}, {300, 16}};
    for (const auto& c : cases) {
        // A new folder for each case keeps the files of the previous one out of the count.
        TempDir dir;
        WriteWork(dir / "a.wr2", Document("", c.lastStage));
        const auto r =
            RunTool({"render", (dir / "a.wr2").string(), (dir / "out").string()}, dir.path());
        ASSERT_EQ(r.status, 0) << r.err;
        const auto names = FileNameSet(dir / "out");
        EXPECT_EQ(names.size(), c.files) << c.lastStage;
        EXPECT_TRUE(names.count("01.bmp")) << "an empty theme name gives bare numbers";
    }
}

TEST(ToolRender, ThemeNameCannotWriteOutsideTheOutputFolder) {
    TempDir dir;
    WriteWork(dir / "a.wr2", Document("../../x/..", 0));
    // The output folder lies two levels down, so that a name climbing out with "../../" would
    // still land inside the temporary folder.
    fs::create_directories(dir / "deep" / "out");
    const auto r =
        RunTool({"render", (dir / "a.wr2").string(), (dir / "deep" / "out").string()}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    // Each slash of the theme name becomes an underscore while the dots stay, so "../../x/.."
    // turns into ".._.._x_.." and the usual "_01.bmp" follows.
    EXPECT_EQ(FileNameSet(dir / "deep" / "out"), (std::set<std::string>{".._.._x_.._01.bmp"}));
    EXPECT_EQ(FileNameSet(dir / "deep"), (std::set<std::string>{"out"}));
}

TEST(ToolRender, ScaleAndPngFormat) {
    TempDir dir;
    WriteWork(dir / "a.wr2", Document("s", 1));
    auto r = RunTool({"render", "--scale", "3", (dir / "a.wr2").string(), (dir / "out").string()},
                     dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const auto bmp = ReadBytes(dir / "out" / "s_02.bmp");
    ASSERT_GE(bmp.size(), 54u);
    // A stage picture is 192 pixels on each side, and 3 * 192 = 576. The width is stored at byte
    // 18 of a BMP and the height at byte 22.
    EXPECT_EQ(Le32(bmp, 18), 576u);
    EXPECT_EQ(Le32(bmp, 22), 576u);

    // Here the option follows the paths, while --scale came before them above: both orders have to
    // work.
    r = RunTool({"render", (dir / "a.wr2").string(), (dir / "png").string(), "--format", "png"},
                dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FileNameSet(dir / "png"), (std::set<std::string>{"s_01.png", "s_02.png"}));
    const auto png = ReadBytes(dir / "png" / "s_01.png");
    ASSERT_GE(png.size(), 8u);
    // The first byte of a PNG file is not a letter; the three after it spell the format's name.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

TEST(ToolRender, PngShowsTheSamePixelsAsBmp) {
    TempDir dir;
    StageDocument doc = Document("s", 1);
    // Fills stage 0 with pairs of a left and a right half that share colour and shade. The test x
    // + 1 < kGridSize keeps the right half on the grid, and the remainders keep both values within
    // 0 to 9: x = 12 gives colour 2 and shade 6.
    for (int x = 0; x + 1 < kGridSize; x += 2) {
        doc.Colors[0][x][5] = doc.Colors[0][x + 1][5] = static_cast<std::int8_t>(x % 10);
        doc.Shades[0][x][5] = doc.Shades[0][x + 1][5] = static_cast<std::int8_t>(x / 2 % 10);
        doc.Kinds[0][x][5] = ckYokoLeft;
        doc.Kinds[0][x + 1][5] = ckYokoRight;
    }
    WriteWork(dir / "a.wr2", doc);
    for (const std::string scale : {"1", "3"}) {
        SCOPED_TRACE("scale " + scale);
        for (const std::string format : {"bmp", "png"}) {
            // The bmp and png folders are used again at the second scale, so the command also has
            // to replace files that are already there; a stale one would fail the width check
            // below.
            const auto r = RunTool({"render", (dir / "a.wr2").string(), (dir / format).string(),
                                    "--scale", scale, "--format", format},
                                   dir.path());
            ASSERT_EQ(r.status, 0) << r.err;
        }
        for (const std::string name : {"s_01", "s_02"}) {
            const test::PngFile png = test::ReadPng(ReadBytes(dir / "png" / (name + ".png")));
            ASSERT_EQ(png.error, "") << name;
            const render::RgbImage bmp = BmpPixels(ReadBytes(dir / "bmp" / (name + ".bmp")));
            EXPECT_EQ(png.picture.Width(), 192 * std::stoi(scale));
            EXPECT_EQ(test::FirstDifference(png.picture, bmp), "") << name;
        }
    }
}

// Wrong arguments end with status 2 and the usage text, while files that cannot be read or written
// end with status 1.
TEST(ToolRender, RefusesBadArgumentsAndUnreadableFiles) {
    TempDir dir;
    WriteWork(dir / "a.wr2", Document("s", 0));
    const std::string work = (dir / "a.wr2").string(), out = (dir / "out").string();
    // Some of these options are refused only in combination: --columns needs --sheet, and --sheet
    // does not go with --format.
    const std::vector<std::string> usage[] = {
        {"render", work},
        {"render", work, out, "extra"},
        {"render", work, out, "--scale", "0"},
        {"render", work, out, "--scale", "17"},
        {"render", work, out, "--scale", "2x"},
        {"render", work, out, "--scale"},
        {"render", work, out, "--format", "gif"},
        {"render", work, out, "--colour"},
        {"render", work, out, "--columns", "2"},
        {"render", work, out, "--sheet", "--columns", "0"},
        {"render", work, out, "--sheet", "--columns", "17"},
        {"render", work, out, "--sheet", "--format", "png"},
    };
    for (const auto& args : usage) {
        const auto r = RunTool(args, dir.path());
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("usage: picoran-tool render"), std::string::npos) << r.err;
    }
    // The arguments are checked before the output folder is made, so none of the refused calls may
    // have created it.
    EXPECT_FALSE(fs::exists(dir / "out"));

    WriteBytes(dir / "short.wr2", {1, 2, 3});
    auto r = RunTool({"render", (dir / "short.wr2").string(), out}, dir.path());
    EXPECT_EQ(r.status, 1);
    r = RunTool({"render", (dir / "missing.wr2").string(), out}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(dir / "out"));

    // An ordinary file stands where the output folder should go, so the folder cannot be made
    // although the work file is fine.
    WriteBytes(dir / "file", {0});
    r = RunTool({"render", work, (dir / "file").string()}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("file"), std::string::npos) << r.err;
}

// The sheet of a theme with five stages in use: 4 x 2 places, each place the
// stage's own picture at the scale, its number above it, never over it.
TEST(ToolRender, SheetHoldsEachStageInUseInItsPlace) {
    TempDir dir;
    StageDocument doc = Document("Sheet", 4);
    std::memcpy(doc.AuthorName, "Me", 3);
    // Every stage gets a block of another colour in another cell, so a sheet with two stages
    // swapped would not pass.
    for (int stage = 0; stage < 5; ++stage) {
        doc.Colors[stage][stage][0] = static_cast<std::int8_t>(stage);
        doc.Shades[stage][stage][0] = 3;
        doc.Kinds[stage][stage][0] = ckMini;
    }
    WriteWork(dir / "a.wr2", doc);
    const auto r = RunTool({"render", (dir / "a.wr2").string(), (dir / "sheet.png").string(),
                            "--sheet", "--scale", "2"},
                           dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const test::PngFile png = test::ReadPng(ReadBytes(dir / "sheet.png"));
    ASSERT_EQ(png.error, "");
    // These have to match the names in the document and the layout the tool picks for five stages,
    // because the expected places are worked out from them.
    const render::SheetTexts texts{"Sheet", "Me"};
    const render::SheetLayout layout{4, 2};
    const render::PixelLettering lettering(2);
    const int picture = 192 * 2;
    // Four columns and two rows of places, and nothing more.
    const render::SheetPlace first = render::PicturePlace(0, texts, layout, lettering);
    // Place 7 is the last of the eight, at the right end of the lower row. The margin right of it
    // and below it equals the left margin, first.x; the top margin is taller because it holds the
    // names.
    const render::SheetPlace last = render::PicturePlace(7, texts, layout, lettering);
    EXPECT_EQ(png.picture.Width(), last.x + picture + first.x);
    EXPECT_EQ(png.picture.Height(), last.y + picture + first.x);
    EXPECT_GT(render::PicturePlace(4, texts, layout, lettering).y, first.y + picture);

    // Each place holds the same pixels as render's picture of its stage.
    const auto rendered = RunTool({"render", (dir / "a.wr2").string(), (dir / "out").string(),
                                   "--scale", "2", "--format", "png"},
                                  dir.path());
    ASSERT_EQ(rendered.status, 0) << rendered.err;
    // Stage 1 is compared with the file from the separate render run, the others with the
    // library's picture scaled by 2, so the sheet is held against both.
    const render::RgbImage alone = test::ReadPng(ReadBytes(dir / "out" / "Sheet_01.png")).picture;
    render::RgbImage place(picture, picture);
    render::CopyRect(png.picture, first.x, first.y, place, 0, 0, picture, picture);
    EXPECT_EQ(place, alone);
    for (int stage = 1; stage < 5; ++stage) {
        const render::SheetPlace at = render::PicturePlace(stage, texts, layout, lettering);
        render::CopyRect(png.picture, at.x, at.y, place, 0, 0, picture, picture);
        EXPECT_EQ(place, render::ScaleNearest(render::RenderStage(doc, stage), 2)) << stage;
    }
    // A number is drawn above its picture, in black, and the names at the top.
    bool numberSeen = false, nameSeen = false;
    // Scans the strip above the first picture. Its lowest part, one line height and 4 pixels,
    // belongs to the number and the rest to the names; the conditional picks which of the two
    // flags the |= sets.
    for (int y = 0; y < first.y; ++y)
        for (int x = first.x; x < first.x + picture; ++x)
            (y < first.y - lettering.LineHeight() - 4 ? nameSeen : numberSeen) |=
                png.picture.At(x, y) == render::kSheetText;
    EXPECT_TRUE(numberSeen);
    EXPECT_TRUE(nameSeen);
    // Places beyond the stages in use stay empty.
    const render::SheetPlace empty = render::PicturePlace(6, texts, layout, lettering);
    // Only places 0 to 4 are taken, so place 6 must show plain background.
    EXPECT_EQ(png.picture.At(empty.x + 10, empty.y + 10), render::kSheetBackground);

    // Other column counts lay the same stages out in other rows.
    ASSERT_EQ(RunTool({"render", (dir / "a.wr2").string(), (dir / "five.png").string(), "--sheet",
                       "--columns", "5"},
                      dir.path())
                  .status,
              0);
    const render::RgbImage five = test::ReadPng(ReadBytes(dir / "five.png")).picture;
    // Without --scale a picture stays 192 pixels wide: five of them and six gaps of 8, counting
    // both edges, make 48 + 960 = 1008.
    EXPECT_EQ(five.Width(), 6 * 8 + 5 * 192);
}

}  // namespace
}  // namespace picoran
