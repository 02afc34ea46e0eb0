#include "render/picture_name.h"

#include <algorithm>
#include <array>

namespace picoran::render {

namespace {
constexpr std::string_view kUnsafe = "/\\:*?\"<>|";
constexpr char kReplacement = '_';
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

// Windows gives these names, in any case and with any extension, to its devices.
constexpr std::array<std::string_view, 4> kDeviceNames = {"CON", "PRN", "AUX", "NUL"};
constexpr std::array<std::string_view, 2> kNumberedDeviceNames = {"COM", "LPT"};

bool IsDeviceName(std::string_view base) {
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    std::string upper(base);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char ch) { return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch; });
    if (std::find(kDeviceNames.begin(), kDeviceNames.end(), upper) != kDeviceNames.end())
        return true;
    return upper.size() == 4 && upper[3] >= '1' && upper[3] <= '9' &&
           std::find(kNumberedDeviceNames.begin(), kNumberedDeviceNames.end(),
                     std::string_view(upper).substr(0, 3)) != kNumberedDeviceNames.end();
}

// A name whose part before the first dot names a device gets '_' after that part.
std::string AvoidDeviceName(std::string name) {
    const std::size_t base = std::min(name.find('.'), name.size());
    if (IsDeviceName(std::string_view(name).substr(0, base))) name.insert(base, 1, kReplacement);
    return name;
}

// Path separators, what Windows file names cannot hold and control characters
// become '_'.
std::string ReplaceUnsafeCharacters(std::string_view utf8) {
    std::string safe(utf8);
    for (char& ch : safe) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < kFirstPrintable || byte == kDelete || kUnsafe.find(ch) != std::string_view::npos)
            ch = kReplacement;
    }
    return safe;
}

}  // namespace

std::string SafeFileNamePart(std::string_view utf8) {
    std::string safe = ReplaceUnsafeCharacters(utf8);
    // Windows drops dots and spaces at the end of a name.
    for (std::size_t end = safe.size(); end > 0 && (safe[end - 1] == '.' || safe[end - 1] == ' ');
         --end)
        safe[end - 1] = kReplacement;
    return AvoidDeviceName(std::move(safe));
}

std::string StagePictureFileName(std::string_view themeNameUtf8, int stageNumber,
                                 std::string_view extension) {
    // The stage number follows the theme, so its dots and spaces stay; the
    // number can complete a device name: "COM" and 1.
    return AvoidDeviceName(AvoidDeviceName(ReplaceUnsafeCharacters(themeNameUtf8)) +
                           std::to_string(stageNumber) + std::string(extension));
}

}  // namespace picoran::render
