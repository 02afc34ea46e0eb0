// Windows devices as outputs: written through, as /dev/null is elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/document.h"
#include "support/document_image.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

namespace fs = std::filesystem;
using test::FilesIn;
using test::ImageOf;
using test::RunTool;
using test::TempDir;
using test::WriteBytes;

// The tool runs in the folder, where a temporary file beside a relative
// device name would appear.
class DeviceOutputs : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::current_path(dir.path());
        StageDocument doc{};
        ResetDocument(doc);
        doc.LastStage = 1;  // two stages, each with a block
        for (int s = 0; s < 2; ++s) {
            doc.Colors[s][0][0] = 0;
            doc.Shades[s][0][0] = 4;
        }
        WriteBytes("w.wr2", ImageOf(doc));
        fs::create_directories(scratch);
        const auto r = RunTool({"export", "w.wr2", "t.bt2"}, scratch);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    void TearDown() override { fs::current_path(before); }

    TempDir dir;
    fs::path scratch = dir / "scratch";
    fs::path before = fs::current_path();
};

TEST_F(DeviceOutputs, AreWrittenThroughNeverReplaced) {
    for (const std::string device : {"NUL", "nul", "\\\\.\\NUL"}) {
        const std::vector<std::vector<std::string>> commands = {
            {"convert", "w.wr2", device},
            {"export", "w.wr2", device},
            {"pack", device, "w.wr2"},
            {"unpack", "t.bt2", device},
        };
        for (const auto& args : commands) {
            const auto r = RunTool(args, scratch);
            EXPECT_EQ(r.status, 0) << args[0] << " " << device << ": " << r.err;
            EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"scratch", "t.bt2", "w.wr2"}))
                << args[0] << " " << device;
        }
    }
}

}  // namespace
}  // namespace picoran
