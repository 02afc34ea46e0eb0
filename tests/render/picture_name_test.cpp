/*
 * Checks how a theme name and a stage number become the file name of a picture. Two forms are
 * covered, one that joins the number directly and one that sets it apart with an underscore and
 * two digits, along with the cleaning of a single name part. Tables pair inputs with exact names,
 * and a last test puts path-like theme names through both forms and checks the results as
 * filesystem paths.
 */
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
    // Each forbidden or control character becomes one underscore. Dots and spaces at the end of
    // the theme may stay, because the number follows them.
    const NameCase cases[] = {
        {"Sample", 1, "Sample1.bmp"},
        {"Sample", 16, "Sample16.bmp"},
        {"", 2, "2.bmp"},
        {"テーマ", 3, "テーマ3.bmp"},
        {"../up", 1, ".._up1.bmp"},
        {"..", 4, "..4.bmp"},
        {"theme. ", 2, "theme. 2.bmp"},
        {"/etc/x", 1, "_etc_x1.bmp"},
        {"a\\b:c*d?e\"f<g>h|i", 1, "a_b_c_d_e_f_g_h_i1.bmp"},
        {"tab\there\nx", 2, "tab_here_x2.bmp"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(StagePictureFileName(c.theme, c.stage), c.expected);
    EXPECT_EQ(StagePictureFileName("x", 5, ".png"), "x5.png");
}

// Names that Windows refuses or takes for a device: a device name with any
// extension, and dots and spaces at the end.
TEST(StagePictureFileName, AvoidsWhatWindowsRefuses) {
    // The underscore goes before the first dot. CON is a device by itself and gives CON_1, whereas
    // COM becomes one only with its digit and gives COM1_; COM10 is no device and stays.
    const NameCase cases[] = {
        {"COM", 1, "COM1_.bmp"},   {"lpt", 9, "lpt9_.bmp"},        {"COM", 10, "COM10.bmp"},
        {"CON", 1, "CON_1.bmp"},   {"nul.x", 2, "nul_.x2.bmp"},    {"Aux .y", 3, "Aux _.y3.bmp"},
        {"PRN", 16, "PRN_16.bmp"}, {"CONSOLE", 1, "CONSOLE1.bmp"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(StagePictureFileName(c.theme, c.stage), c.expected);

    // A part stands alone, with no number after it, so each dot or space at its end is replaced:
    // "a. ." gives "a___".
    const std::pair<std::string, std::string> parts[] = {
        {"CON", "CON_"},      {"prn.bt2", "prn_.bt2"}, {"com7", "com7_"},      {"COM0", "COM0"},
        {"theme.", "theme_"}, {"a. .", "a___"},        {"テーマ ", "テーマ_"}, {"LPT", "LPT"},
    };
    for (const auto& [text, safe] : parts) EXPECT_EQ(SafeFileNamePart(text), safe) << text;
}

// The tool's names keep the number apart from a theme name that ends in a digit.
TEST(StagePictureFileName, TheToolsNameSeparatesTheNumber) {
    // An empty theme gets no underscore, only the two digits. COM needs no further change, since
    // COM_01 is not a device name.
    const NameCase cases[] = {
        {"KeyTheme1", 1, "KeyTheme1_01.bmp"},
        {"KeyTheme1", 11, "KeyTheme1_11.bmp"},
        {"", 2, "02.bmp"},
        {"テーマ", 16, "テーマ_16.bmp"},
        {"../up", 1, ".._up_01.bmp"},
        {"theme. ", 2, "theme. _02.bmp"},
        {"CON.x", 3, "CON_.x_03.bmp"},
        {"COM", 1, "COM_01.bmp"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(SeparatedStagePictureFileName(c.theme, c.stage), c.expected);
    EXPECT_EQ(SeparatedStagePictureFileName("x", 5, ".png"), "x_05.png");
    // Joined directly, both of these would be KeyTheme11.
    EXPECT_NE(SeparatedStagePictureFileName("KeyTheme1", 1),
              SeparatedStagePictureFileName("KeyTheme", 11));
}

TEST(StagePictureFileName, NeverLeavesTheFolder) {
    const std::string hostile[] = {"..", "../..", "/", "\\..\\..", "..\\", "a/../../b", "C:x"};
    const std::filesystem::path folder = "/out";
    for (const std::string& theme : hostile) {
        const std::filesystem::path name = StagePictureFileName(theme, 1);
        // A path equals its own filename only if it is a single component with no directory before
        // it.
        EXPECT_EQ(name.filename(), name) << theme;
        EXPECT_FALSE(name.has_root_path()) << theme;
        // Appending an absolute path with / would replace the folder, so the joined path is
        // checked too.
        EXPECT_EQ((folder / name).parent_path(), folder) << theme;
        EXPECT_NE(name, "..");
        const std::filesystem::path separated = SeparatedStagePictureFileName(theme, 1);
        EXPECT_EQ(separated.filename(), separated) << theme;
        EXPECT_EQ((folder / separated).parent_path(), folder) << theme;
    }
}

}  // namespace
}  // namespace picoran::render
