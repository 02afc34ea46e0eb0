// picoran-tool import: pictures into a stage of a work file by the editor's
// conversion rules, and the pictures and arguments it refuses.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>

#include "formats/work_file.h"
#include "model/colors.h"
#include "model/stage_cells.h"
#include "render/png_writer.h"
#include "support/document_image.h"
#include "support/large_png.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

using test::ImageOf;
using test::ReadBytes;
using test::RunTool;
using test::TempDir;
using test::WriteBytes;

// Order is top left, top right, bottom left, bottom right, so an index is 2 for the lower half
// plus 1 for the right half. The picture builder and the check of the imported cells both use that
// sum; reordering the entries also breaks tests that expect red at the top left or yellow at the
// bottom right.
constexpr Rgb kQuarters[4] = {{255, 0, 0}, {0, 192, 0}, {0, 0, 128}, {255, 255, 0}};

// Four squares of reference colours, one in each quarter.
std::vector<std::uint8_t> FourSquaresPng(int side) {
    render::RgbImage picture(side, side);
    // With side 240, pixel (130, 10) gets 0 + 1 = entry 1, green, and pixel (10, 130) gets 2 + 0 =
    // entry 2, blue.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.Set(x, y, kQuarters[(y < side / 2 ? 0 : 2) + (x < side / 2 ? 0 : 1)]);
    return render::EncodePng(picture);
}

// An 8 x 8 JPEG of the block green (0, 192, 0).
const std::vector<std::uint8_t> kGreenJpeg = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01,
    0x00, 0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xff, 0xc0,
    0x00, 0x11, 0x08, 0x00, 0x08, 0x00, 0x08, 0x03, 0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11,
    0x01, 0xff, 0xc4, 0x00, 0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0xff, 0xc4, 0x00, 0x14, 0x10, 0x01, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xc4, 0x00,
    0x14, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x0a, 0xff, 0xc4, 0x00, 0x14, 0x11, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xda, 0x00, 0x0c, 0x03, 0x01, 0x00,
    0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0x07, 0x1f, 0xf1, 0x7f, 0x7f, 0xff, 0xd9};

// Copies the raw file bytes over the struct, so the file must be exactly the size of the in-memory
// document. On a wrong size the test is marked failed and a zeroed document comes back, which
// keeps the copy from reading past the end. EXPECT is used because ASSERT cannot return from a
// function with a result.
StageDocument ReadDocument(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    StageDocument doc{};
    EXPECT_EQ(bytes.size(), kDocumentSize);
    if (bytes.size() == kDocumentSize) std::memcpy(&doc, bytes.data(), kDocumentSize);
    return doc;
}

// On a grid of 24 cells a side, 240 pixels give 10 per cell. The colour edge at pixel 120
// therefore falls exactly between cells 11 and 12, and no cell mixes two colours.
TEST(ToolImport, FourSquaresFillTheFourQuartersOfStageOne) {
    TempDir dir;
    WriteBytes(dir / "four.png", FourSquaresPng(240));
    const auto r =
        RunTool({"import", (dir / "four.png").string(), (dir / "out.wr2").string()}, dir.path());
    // Stops here on failure, since the checks below need the output file.
    ASSERT_EQ(r.status, 0) << r.err;
    const StageDocument doc = ReadDocument(dir / "out.wr2");
    std::map<int, int> counts;
    for (int c = 0; c < kGridSize; ++c) {
        for (int r2 = 0; r2 < kGridSize; ++r2) {
            const Cell cell = GetCell(doc, 0, c, r2);
            ASSERT_EQ(cell.kind, ckMini);
            // The face colour worked out from colour and shade must equal the source pixel
            // exactly, as the picture holds only reference colours.
            EXPECT_EQ(FaceColor(cell.color, cell.shade),
                      kQuarters[(r2 < 12 ? 0 : 2) + (c < 12 ? 0 : 1)]);
            EXPECT_GE(cell.shade, kZeroPointShift) << "zero-point blocks by default";
            ++counts[cell.color];
        }
    }
    // 4 x 144 = 576 = 24 x 24 cells. Comparing whole maps also fails if any other colour index
    // turns up.
    EXPECT_EQ(counts, (std::map<int, int>{{0, 144}, {1, 144}, {2, 144}, {6, 144}}));
}

// Stages count from 1 on the command line and from 0 in the document, so "--stage 3" is index 2.
TEST(ToolImport, IntoAWorkFileChangesOnlyTheStageNamed) {
    TempDir dir;
    StageDocument before{};
    ResetDocument(before);
    // Copies the four letters and a terminator, so that reading the field back as a C string below
    // ends after "kept".
    std::memcpy(before.ThemeName, "kept\0", 5);
    SetCell(before, 0, 0, 0, {2, 4, ckMini});
    // A block already in the target stage, of colour 2. The loop below expects colour 1 in every
    // cell, so it also shows that the old block was replaced.
    SetCell(before, 2, 0, 0, {2, 4, ckMini});
    WriteBytes(dir / "in.wr2", ImageOf(before));
    WriteBytes(dir / "green.jpg", kGreenJpeg);
    const auto r = RunTool({"import", (dir / "green.jpg").string(), (dir / "out.wr2").string(),
                            "--into", (dir / "in.wr2").string(), "--stage", "3", "--size",
                            "stretch", "--match", "perceptual", "--dither", "diffusion"},
                           dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const StageDocument after = ReadDocument(dir / "out.wr2");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(after.ThemeName)), "kept");
    EXPECT_EQ(GetCell(after, 0, 0, 0).color, 2) << "stage 1 stays";
    for (int c = 0; c < kGridSize; ++c)
        for (int r2 = 0; r2 < kGridSize; ++r2) EXPECT_EQ(GetCell(after, 2, c, r2).color, 1);
    EXPECT_EQ(ReadBytes(dir / "in.wr2"), ImageOf(before)) << "the input is not written";
}

TEST(ToolImport, EmptyColourAndSizesFollowTheOptions) {
    TempDir dir;
    WriteBytes(dir / "four.png", FourSquaresPng(240));
    // Each call reads four.png afresh and overwrites the same out.wr2, so rewriting the picture
    // between calls changes what later calls import.
    const auto run = [&](std::vector<std::string> options) {
        std::vector<std::string> args = {"import", (dir / "four.png").string(),
                                         (dir / "out.wr2").string()};
        args.insert(args.end(), options.begin(), options.end());
        const auto r = RunTool(args, dir.path());
        EXPECT_EQ(r.status, 0) << r.err;
        return ReadDocument(dir / "out.wr2");
    };
    // Three spellings of one yellow. Cell (20, 20) lies in the yellow quarter and must become
    // empty, while (3, 3) in the red quarter must stay.
    for (const char* yellow : {"#FFFF00", "ffff00", "255,255,0"}) {
        const StageDocument doc = run({"--empty", yellow});
        EXPECT_EQ(GetCell(doc, 0, 20, 20).color, NoColor) << yellow;
        EXPECT_EQ(GetCell(doc, 0, 3, 3).color, 0) << yellow;
    }
    // A wide picture fits as 24 x 12 in the middle rows, or fills the stage.
    render::RgbImage wide(480, 240, {255, 0, 0});
    // Fitting 480 pixels to 24 columns takes 20 per cell, so 240 pixels fill 12 rows. That leaves
    // 6 empty rows above: row 5 is empty and row 6 is the first red one.
    WriteBytes(dir / "four.png", render::EncodePng(wide));
    EXPECT_EQ(GetCell(run({}), 0, 0, 5).color, NoColor);
    EXPECT_EQ(GetCell(run({}), 0, 0, 6).color, 0);
    EXPECT_EQ(GetCell(run({"--size", "fill"}), 0, 0, 0).color, 0);
}

// Status 2 means wrong arguments, 1 a file that cannot be used. No a.png is created here, so
// getting 2 also shows that the arguments are judged before the picture is opened.
TEST(ToolImport, WrongArgumentsShowTheUsage) {
    TempDir dir;
    const std::vector<std::vector<std::string>> cases = {
        {"import", "a.png"},
        {"import", "a.png", "o.wr2", "--size"},
        {"import", "a.png", "o.wr2", "--size", "huge"},
        {"import", "a.png", "o.wr2", "--stage", "17"},
        {"import", "a.png", "o.wr2", "--stage", "0"},
        {"import", "a.png", "o.wr2", "--match", "exact"},
        {"import", "a.png", "o.wr2", "--dither", "noise"},
        {"import", "a.png", "o.wr2", "--empty", "red"},
        {"import", "a.png", "o.wr2", "--empty", "1,2"},
        {"import", "a.png", "o.wr2", "--empty", "1,2,300"},
        {"import", "a.png", "o.wr2", "--scale", "2"},
    };
    for (const auto& args : cases) {
        const auto r = RunTool(args, dir.path());
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("usage: picoran-tool import PICTURE OUT"), std::string::npos) << r.err;
    }
}

// Damaged and hostile pictures are refused at once in one line naming the
// file and why, and nothing is written.
TEST(ToolImport, BadPicturesAreRefusedInOneLine) {
    TempDir dir;
    std::vector<std::uint8_t> cut = FourSquaresPng(240);
    // Half the file still starts with the PNG signature but lacks its end, so it is not refused
    // merely as an unknown format.
    cut.resize(cut.size() / 2);
    std::vector<std::uint8_t> cutJpeg = kGreenJpeg;
    cutJpeg.resize(cutJpeg.size() - 40);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // Text that the error must contain. For the two cut pictures it is just the file name and
        // colon, leaving the rest of the message open.
        const char* reason;
    } cases[] = {
        {"huge.png", test::ClaimedSizePng(100000, 100000), "100000 x 100000 pixels"},
        {"cut.png", cut, "cut.png: "},
        {"cut.jpg", cutJpeg, "cut.jpg: "},
        {"text.png", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG picture"},
        {"empty.png", {}, "not a PNG or JPEG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir / c.name, c.bytes);
        // The time limit matters most for huge.png: 100000 x 100000 is 10 billion pixels, about 30
        // GB at three bytes each, which could not be decoded in a second.
        const auto start = std::chrono::steady_clock::now();
        const auto r =
            RunTool({"import", (dir / c.name).string(), (dir / "out.wr2").string()}, dir.path());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // All cases share one output path, so a file left behind by one would make the later ones
        // fail too.
        EXPECT_FALSE(std::filesystem::exists(dir / "out.wr2"));
    }
    // A picture that does not exist counts as a bad file, status 1, not as wrong usage.
    const auto missing =
        RunTool({"import", (dir / "none.png").string(), (dir / "out.wr2").string()}, dir.path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.wr2"));
}

}  // namespace
}  // namespace picoran
