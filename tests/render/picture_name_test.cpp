#include "render/picture_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace picoran::render {
namespace {

struct NameCase {
    std::string theme;
    int stage;
    std::string expected;
};

TEST(StagePictureFileName, IsTheThemeNameMadeSafeThenTheStageNumber) {
    const NameCase cases[] = {
        {"Sample", 1, "Sample1.bmp"},
        {"Sample", 16, "Sample16.bmp"},
        {"", 2, "2.bmp"},
        {"テーマ", 3, "テーマ3.bmp"},
        {"../up", 1, ".._up1.bmp"},
        {"..", 4, "..4.bmp"},
        {"/etc/x", 1, "_etc_x1.bmp"},
        {"a\\b:c*d?e\"f<g>h|i", 1, "a_b_c_d_e_f_g_h_i1.bmp"},
        {"tab\there\nx", 2, "tab_here_x2.bmp"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(StagePictureFileName(c.theme, c.stage), c.expected);
    EXPECT_EQ(StagePictureFileName("x", 5, ".png"), "x5.png");
}

TEST(StagePictureFileName, NeverLeavesTheFolder) {
    const std::string hostile[] = {"..", "../..", "/", "\\..\\..", "..\\", "a/../../b", "C:x"};
    const std::filesystem::path folder = "/out";
    for (const std::string& theme : hostile) {
        const std::filesystem::path name = StagePictureFileName(theme, 1);
        EXPECT_EQ(name.filename(), name) << theme;
        EXPECT_FALSE(name.has_root_path()) << theme;
        EXPECT_EQ((folder / name).parent_path(), folder) << theme;
        EXPECT_NE(name, "..");
    }
}

}  // namespace
}  // namespace picoran::render
