// picoran-tool render: the stage pictures of a work file, as the editor's image
// output writes them, without a window.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/cp932.h"
#include "cli/same_file.h"
#include "cli/staged_output.h"
#include "editor/working_document.h"
#include "formats/display_text.h"
#include "formats/file_io.h"
#include "formats/path_text.h"
#include "render/bmp_writer.h"
#include "render/picture_name.h"
#include "render/png_writer.h"
#include "render/stage_picture.h"

namespace picoran::cli {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxScale = 16;

struct RenderOptions {
    fs::path work;
    fs::path outDir;
    int scale = 1;
    bool png = false;
};

int ParseScale(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxScale)
        throw UsageError("--scale expects a whole number from 1 to " + std::to_string(kMaxScale));
    return value;
}

RenderOptions ParseArgs(Args args) {
    RenderOptions options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--scale" || arg == "--format") {
            if (i + 1 == args.size()) throw UsageError(arg + " expects a value");
            const std::string& value = args[++i];
            if (arg == "--scale") {
                options.scale = ParseScale(value);
            } else if (value == "png" || value == "bmp") {
                options.png = value == "png";
            } else {
                throw UsageError("--format expects png or bmp");
            }
        } else if (arg.starts_with("--")) {
            throw UsageError("unknown option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) throw UsageError("expects a work file and an output folder");
    options.work = PathFromUtf8(positional[0]);
    options.outDir = PathFromUtf8(positional[1]);
    return options;
}

}  // namespace

int RunRender(Args args) {
    const RenderOptions options = ParseArgs(args);
    WorkingDocument document;
    document.Open(options.work);
    const StageDocument& doc = document.Record();

    // All pictures or none: each is written beside its target first.
    StagedOutput output(options.outDir);
    const std::string theme = Cp932ToUtf8(ReadName(doc.ThemeName));
    const char* extension = options.png ? ".png" : ".bmp";
    const int lastStage = ClampedLastStage(doc);
    for (int number = 1; number <= lastStage + 1; ++number) {
        const fs::path name =
            PathFromUtf8(render::SeparatedStagePictureFileName(theme, number, extension));
        RefuseOutputOverInput(options.outDir / name, options.work);
        const render::RgbImage picture =
            render::ScaleNearest(render::RenderStage(doc, number - 1), options.scale);
        OutputFile& file = output.Add(name);
        file.Write(options.png ? render::EncodePng(picture) : render::EncodeBmp(picture));
        file.Finish();
    }
    output.Commit([](const fs::path& written) {
        std::cout << EscapeControlCharacters(PathUtf8(written)) << "\n";
    });
    return kExitOk;
}

}  // namespace picoran::cli
