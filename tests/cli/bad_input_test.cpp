// Damaged and hostile files given to picoran-tool: each is refused in one line
// or read safely, and nothing is written on refusal.
#include <gtest/gtest.h>

#include <cstring>

#include "formats/work_file.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

namespace fs = std::filesystem;
using test::RunTool;
using test::TempDir;
using test::WriteBytes;

std::vector<std::uint8_t> Header(std::int32_t version, std::size_t size) {
    std::vector<std::uint8_t> bytes(size, 0);
    LeInt32 v;
    v = version;
    if (size >= 16) std::memcpy(bytes.data() + 12, v.bytes, 4);
    return bytes;
}

TEST(ToolBadInput, FilesCutAtEachVersionsBoundariesAreRefused) {
    struct Case {
        std::int32_t version;
        std::size_t size;
        int status;
    };
    const Case cases[] = {
        {122, 0, 1},     {122, 15, 1},    {122, 16, 1},    {122, 60, 1},
        {122, 27707, 1}, {122, 27708, 0}, {121, 27707, 1}, {121, 27708, 0},
        {120, 9276, 1},  {120, 27708, 0}, {110, 16, 1},    {110, 3131, 1},
        {110, 3132, 0},  {110, 27708, 0}, {0, 27708, 1},   {-1, 27708, 1},
    };
    for (const auto& c : cases) {
        TempDir dir;
        WriteBytes(dir / "in.wr2", Header(c.version, c.size));
        const auto r =
            RunTool({"convert", (dir / "in.wr2").string(), (dir / "out.wr2").string()}, dir.path());
        EXPECT_EQ(r.status, c.status) << c.version << " / " << c.size << ": " << r.err;
        EXPECT_EQ(fs::exists(dir / "out.wr2"), c.status == 0) << c.version << " / " << c.size;
        if (c.status != 0) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
}

TEST(ToolBadInput, VeryLargeFileIsReadOnlyAsFarAsItsVersionNeeds) {
    TempDir dir;
    WriteBytes(dir / "big.wr2", Header(122, 27708));
    fs::resize_file(dir / "big.wr2", std::uintmax_t{4} << 30);  // sparse: 4 GiB
    const auto r = RunTool({"info", (dir / "big.wr2").string()}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("stages: 1"), std::string::npos) << r.out;
}

TEST(ToolBadInput, FolderGivenAsAFileIsRefused) {
    TempDir dir;
    fs::create_directory(dir / "folder.wr2");
    const auto r = RunTool({"info", (dir / "folder.wr2").string()}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("folder.wr2"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace picoran
