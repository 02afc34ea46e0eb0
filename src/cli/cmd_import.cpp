// picoran-tool import: a picture converted into a stage of a work file, by the
// rules and first-run options of the editor's conversion.
#include <charconv>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/picture_reader.h"
#include "editor/working_document.h"
#include "formats/path_text.h"
#include "model/picture_conversion.h"

namespace picoran::cli {

namespace {

// The request as parsed, with paths still as UTF-8 text; RunImport turns them into paths when it
// uses them.
struct ImportArgs {
    std::string picture;
    std::string out;
    // Empty when --into is not given; RunImport then imports into a new document.
    std::string into;
    // Counted from 1, as typed; RunImport subtracts 1 to get the index.
    int stage = 1;
    ConversionOptions options;
};

// The whole text must be one decimal number from low to high, both included. from_chars skips no
// spaces and takes no plus sign, so " 5" and "+5" are refused. "12x" stops at the x, which the end
// test catches, and a number too large for int comes back as an error.
int ParseImportNumber(const std::string& text, int low, int high, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw UsageError(what + " expects a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high));
    return value;
}

// "#RRGGBB", "RRGGBB" or "R,G,B".
Rgb ParseEmptyColor(const std::string& text) {
    // The hex form is tried first: "#FF8000" gives 255, 128, 0. Six characters alone do not decide
    // it: "1,2,30" is also six long, but parsing stops at the first comma, so it goes on to the
    // decimal form below.
    const std::string hex = text.starts_with('#') ? text.substr(1) : text;
    unsigned value = 0;
    if (hex.size() == 6) {
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + 6, value, 16);
        if (error == std::errc() && end == hex.data() + 6)
            return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
    }
    std::vector<int> parts;
    std::size_t from = 0;
    // `from` steps past each comma, and past the end of the text after the last part. "1,2,3"
    // moves it 0, 2, 4, 6, and 6 is beyond the length of 5, so all text is used. "1,2,3," also
    // ends at 6, but that equals its length, so the test below refuses it.
    while (parts.size() < 3 && from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        parts.push_back(
            ParseImportNumber(text.substr(from, comma - from), 0, 255, "--empty's each part"));
        from = comma + 1;
    }
    if (parts.size() != 3 || from <= text.size())
        throw UsageError("--empty expects a colour as #RRGGBB or R,G,B");
    return {std::uint8_t(parts[0]), std::uint8_t(parts[1]), std::uint8_t(parts[2])};
}

// The match is exact, letter case included. Names passed over are joined for the message, such as
// "fit|fill|stretch". Callers spell out Value because it cannot be deduced from a nested braced
// list.
template <class Value>
Value ImportChoice(const std::string& option, const std::string& text,
                   std::initializer_list<std::pair<const char*, Value>> choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
        if (text == name) return value;
        names += (names.empty() ? "" : "|") + std::string(name);
    }
    throw UsageError(option + " expects " + names);
}

// Options and the two file names may come in any order, and a repeated option takes its last
// value.
ImportArgs ParseImportArgs(Args args) {
    ImportArgs parsed;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            positional.push_back(arg);
            continue;
        }
        if (i + 1 == args.size()) throw UsageError(arg + " expects a value");
        // Taken as the value whatever it looks like, even with leading dashes; the increment keeps
        // the loop from reading it again as an argument.
        const std::string& value = args[++i];
        ConversionOptions& o = parsed.options;
        if (arg == "--into") {
            parsed.into = value;
        } else if (arg == "--stage") {
            parsed.stage = ParseImportNumber(value, 1, kStageCount, "--stage");
        } else if (arg == "--size") {
            o.size = ImportChoice<PictureSize>(arg, value,
                                               {{"fit", PictureSize::Fit},
                                                {"fill", PictureSize::Fill},
                                                {"stretch", PictureSize::Stretch}});
        } else if (arg == "--match") {
            o.matching = ImportChoice<ColorMatching>(
                arg, value,
                {{"original", ColorMatching::Original}, {"perceptual", ColorMatching::Perceptual}});
        } else if (arg == "--dither") {
            o.dithering = ImportChoice<Dithering>(arg, value,
                                                  {{"none", Dithering::None},
                                                   {"diffusion", Dithering::Diffusion},
                                                   {"ordered", Dithering::Ordered}});
        } else if (arg == "--empty") {
            o.import.transparent = true;
            o.import.transparentColor = ParseEmptyColor(value);
        } else {
            throw UsageError("unknown option " + arg);
        }
    }
    if (positional.size() != 2) throw UsageError("expects a picture and an output work file");
    parsed.picture = positional[0];
    parsed.out = positional[1];
    return parsed;
}

}  // namespace

int RunImport(Args args) {
    const ImportArgs parsed = ParseImportArgs(args);
    // The picture first: a refused picture leaves no output.
    const PixelGrid picture = ReadPicture(PathFromUtf8(parsed.picture));
    WorkingDocument document;
    if (!parsed.into.empty()) document.Open(PathFromUtf8(parsed.into));
    // With --stage 3 the index is 2, and a document with two stages in use grows to three; a
    // larger count is left as it is.
    const int stage = parsed.stage - 1;
    // The stage converted into is in use, as the editor shows it.
    if (document.StageCount() < parsed.stage) document.SetStageCount(parsed.stage);
    // ImportPicture is given no stage number, so the stage must be chosen before it is called.
    document.SetCurrentStage(stage);
    PictureConversion conversion;
    conversion.options = parsed.options;
    document.ImportPicture(picture, conversion);
    document.SaveAs(PathFromUtf8(parsed.out));
    return kExitOk;
}

}  // namespace picoran::cli
