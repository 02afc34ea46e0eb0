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
constexpr std::array<std::string_view, 6> kDeviceNames = {"CON", "PRN",    "AUX",
                                                          "NUL", "CONIN$", "CONOUT$"};
constexpr std::array<std::string_view, 2> kNumberedDeviceNames = {"COM", "LPT"};
// The numbers of those: 1 to 9, and the superscript digits one to three in UTF-8.
constexpr std::array<std::string_view, 12> kDeviceNumbers = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

bool IsDeviceName(std::string_view base) {
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    const std::string upper = WindowsNameKey(base);
    if (std::find(kDeviceNames.begin(), kDeviceNames.end(), upper) != kDeviceNames.end())
        return true;
    const std::string_view name(upper);
    return name.size() > 3 &&
           std::find(kNumberedDeviceNames.begin(), kNumberedDeviceNames.end(), name.substr(0, 3)) !=
               kNumberedDeviceNames.end() &&
           std::find(kDeviceNumbers.begin(), kDeviceNumbers.end(), name.substr(3)) !=
               kDeviceNumbers.end();
}

// The part of a file name before its first dot.
std::size_t BaseLength(std::string_view name) { return std::min(name.find('.'), name.size()); }

bool StartsWithDeviceName(std::string_view name) {
    return IsDeviceName(name.substr(0, BaseLength(name)));
}

// A name whose part before the first dot names a device gets '_' after that part.
std::string AvoidDeviceName(std::string name) {
    if (StartsWithDeviceName(name)) name.insert(BaseLength(name), 1, kReplacement);
    return name;
}

// Path separators, what Windows file names cannot hold and control characters.
bool IsUnsafeCharacter(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return byte < kFirstPrintable || byte == kDelete || kUnsafe.find(ch) != std::string_view::npos;
}

std::string ReplaceUnsafeCharacters(std::string_view utf8) {
    std::string safe(utf8);
    std::replace_if(safe.begin(), safe.end(), IsUnsafeCharacter, kReplacement);
    return safe;
}

bool EndsInDotOrSpace(std::string_view name) {
    return !name.empty() && (name.back() == '.' || name.back() == ' ');
}

}  // namespace

std::string SafeFileNamePart(std::string_view utf8) {
    std::string safe = ReplaceUnsafeCharacters(utf8);
    // Windows drops dots and spaces at the end of a name.
    for (std::size_t end = safe.size(); EndsInDotOrSpace(std::string_view(safe).substr(0, end));
         --end)
        safe[end - 1] = kReplacement;
    return AvoidDeviceName(std::move(safe));
}

std::string WindowsNameKey(std::string_view utf8) {
    std::string upper(utf8);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char ch) { return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch; });
    return upper;
}

std::string WindowsFileNameProblem(std::string_view utf8) {
    if (std::any_of(utf8.begin(), utf8.end(), IsUnsafeCharacter))
        return "holds a character that Windows file names cannot hold (\\ / : * ? \" < > | or a "
               "control character)";
    if (EndsInDotOrSpace(utf8)) return "ends in a dot or a space, which Windows drops";
    if (StartsWithDeviceName(utf8)) return "is the name of a Windows device";
    return {};
}

std::string StagePictureFileName(std::string_view themeNameUtf8, int stageNumber,
                                 std::string_view extension) {
    // The stage number follows the theme, so its dots and spaces stay; the
    // number can complete a device name: "COM" and 1.
    return AvoidDeviceName(AvoidDeviceName(ReplaceUnsafeCharacters(themeNameUtf8)) +
                           std::to_string(stageNumber) + std::string(extension));
}

std::string SeparatedStagePictureFileName(std::string_view themeNameUtf8, int stageNumber,
                                          std::string_view extension) {
    std::string number = std::to_string(stageNumber);
    if (number.size() < 2) number.insert(0, 1, '0');
    const std::string theme = ReplaceUnsafeCharacters(themeNameUtf8);
    return AvoidDeviceName((theme.empty() ? theme : theme + "_") + number + std::string(extension));
}

}  // namespace picoran::render
