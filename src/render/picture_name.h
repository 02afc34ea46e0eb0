// File names of stage pictures, made from the theme name so that no name can
// reach outside the folder the pictures are written to, and the same rules as
// a check of names that come from files.
#pragma once

#include <string>
#include <string_view>

namespace picoran::render {

// The text with every path separator, every character that Windows file names
// cannot hold (: * ? " < > |), every control character and the dots and spaces
// at its end replaced by '_', and '_' put after a Windows device name ("CON",
// "PRN", "AUX", "NUL", "COM1" to "COM9", "LPT1" to "LPT9", in any case, before
// the first dot). Other characters, also non-ASCII UTF-8, stay as they are.
std::string SafeFileNamePart(std::string_view utf8);

// Why a file in a folder could not have this name (UTF-8) on Windows, or empty
// when it could: it holds a character that SafeFileNamePart replaces, ends in
// a dot or a space, or is a device name.
std::string WindowsFileNameProblem(std::string_view utf8);

// The name as Windows compares the names in a folder, so far as ASCII letters
// go: "Stage.bmp" and "STAGE.BMP" name one file there.
std::string WindowsNameKey(std::string_view utf8);

// The theme name (UTF-8) made safe but for its end, which the number follows,
// then the stage number 1..16 in decimal, then
// the extension with its dot: "Sample" and 2 give "Sample2.bmp", and "COM" and
// 1 give "COM1_.bmp".
std::string StagePictureFileName(std::string_view themeNameUtf8, int stageNumber,
                                 std::string_view extension = ".bmp");

// The name picoran-tool gives a stage's picture: the theme name made safe, '_'
// and the stage number in two digits, so that a theme name ending in a digit
// stays apart from the number and the names sort by stage: "KeyTheme1" and 1
// give "KeyTheme1_01.bmp"; without a theme name, "01.bmp".
std::string SeparatedStagePictureFileName(std::string_view themeNameUtf8, int stageNumber,
                                          std::string_view extension = ".bmp");

}  // namespace picoran::render
