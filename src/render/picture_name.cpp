#include "render/picture_name.h"

namespace picoran::render {

namespace {
constexpr std::string_view kUnsafe = "/\\:*?\"<>|";
constexpr char kReplacement = '_';
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
}  // namespace

std::string SafeFileNamePart(std::string_view utf8) {
    std::string safe(utf8);
    for (char& ch : safe) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < kFirstPrintable || byte == kDelete || kUnsafe.find(ch) != std::string_view::npos)
            ch = kReplacement;
    }
    return safe;
}

std::string StagePictureFileName(std::string_view themeNameUtf8, int stageNumber,
                                 std::string_view extension) {
    return SafeFileNamePart(themeNameUtf8) + std::to_string(stageNumber) + std::string(extension);
}

}  // namespace picoran::render
