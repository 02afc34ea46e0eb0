// picoran-tool render: the stage pictures of a work file, as the editor's image
// output writes them, without a window; or with --sheet all of them on one
// sheet, as the editor's ステージ一覧を画像で保存 writes it (its texts in the
// pixel font).
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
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
#include "render/stage_sheet.h"

namespace picoran::cli {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxScale = render::kMaxSheetScale;

struct RenderOptions {
    fs::path work;
    fs::path outDir;  // with --sheet, the sheet's file
    int scale = 1;
    bool png = false;
    bool sheet = false;
    // Tells a --format bmp from no --format at all, since `png` is false in both cases; --sheet
    // refuses either format when it is given.
    bool formatGiven = false;
    // Empty unless --columns is given; WriteSheet then falls back to kSheetColumns.
    std::optional<int> columns;
};

// Accepts 1 to `most`, both included. The end test refuses trailing text such as "2x", and empty
// text or a number too large for int fails in from_chars.
int ParseWhole(const std::string& option, const std::string& text, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > most)
        throw UsageError(option + " expects a whole number from 1 to " + std::to_string(most));
    return value;
}

// Gathers everything first and judges combinations only after the loop, so "--columns 4 --sheet"
// and "--sheet --columns 4" mean the same.
RenderOptions ParseArgs(Args args) {
    RenderOptions options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--sheet") {
            options.sheet = true;
        } else if (arg == "--scale" || arg == "--format" || arg == "--columns") {
            if (i + 1 == args.size()) throw UsageError(arg + " expects a value");
            const std::string& value = args[++i];
            if (arg == "--scale") {
                options.scale = ParseWhole(arg, value, kMaxScale);
            } else if (arg == "--columns") {
                options.columns = ParseWhole(arg, value, kStageCount);
            } else if (value == "png" || value == "bmp") {
                // Any other value has already been sent to the error branch, so not "png" means
                // "bmp" here.
                options.png = value == "png";
                options.formatGiven = true;
            } else {
                throw UsageError("--format expects png or bmp");
            }
        } else if (arg.starts_with("--")) {
            throw UsageError("unknown option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    if (options.columns && !options.sheet) throw UsageError("--columns needs --sheet");
    if (options.sheet && options.formatGiven)
        throw UsageError("--sheet writes PNG; --format is not for it");
    // The second name is a file with --sheet and a folder without it, which is why the message
    // depends on the mode.
    if (positional.size() != 2)
        throw UsageError(options.sheet ? "expects a work file and the sheet's file"
                                       : "expects a work file and an output folder");
    options.work = PathFromUtf8(positional[0]);
    options.outDir = PathFromUtf8(positional[1]);
    return options;
}

// The stages in use on one sheet, named by the header's names.
void WriteSheet(const StageDocument& doc, const RenderOptions& options) {
    // Comes before any drawing, so a sheet that would replace its own work file is refused at
    // once.
    RefuseOutputOverInput(options.outDir, options.work);
    // ClampedLastStage gives an index, hence the + 1: a last stage of 4 makes five entries, 0 to
    // 4.
    std::vector<int> stages(static_cast<std::size_t>(ClampedLastStage(doc) + 1));
    for (std::size_t stage = 0; stage < stages.size(); ++stage)
        stages[stage] = static_cast<int>(stage);
    const render::SheetTexts texts{Cp932ToUtf8(ReadName(doc.ThemeName)),
                                   Cp932ToUtf8(ReadName(doc.AuthorName))};
    const render::SheetLayout layout{options.columns.value_or(render::kSheetColumns),
                                     options.scale};
    // Takes the same scale as the layout, so that the texts match the pictures in size.
    const render::PixelLettering lettering(options.scale);
    // The sheet is drawn and encoded in full before the call starts, so a failure there leaves an
    // existing file as it was.
    WriteFileAtomic(options.outDir,
                    render::EncodePng(render::RenderSheet(doc, stages, texts, layout, lettering),
                                      render::PngEffort::Quick));
    std::cout << EscapeControlCharacters(PathUtf8(options.outDir)) << "\n";
}

}  // namespace

int RunRender(Args args) {
    const RenderOptions options = ParseArgs(args);
    WorkingDocument document;
    document.Open(options.work);
    const StageDocument& doc = document.Record();
    if (options.sheet) {
        WriteSheet(doc, options);
        return kExitOk;
    }

    // All pictures or none: each is written beside its target first.
    StagedOutput output(options.outDir);
    // The header keeps its names in code page 932, while the file name built from this one is read
    // as UTF-8.
    const std::string theme = Cp932ToUtf8(ReadName(doc.ThemeName));
    const char* extension = options.png ? ".png" : ".bmp";
    const int lastStage = ClampedLastStage(doc);
    // `number` counts from 1 for the file name and the stage index is one less: a last stage of 2
    // gives pictures 1, 2 and 3 from stages 0, 1 and 2.
    for (int number = 1; number <= lastStage + 1; ++number) {
        const fs::path name =
            PathFromUtf8(render::SeparatedStagePictureFileName(theme, number, extension));
        // Checked for each picture, because the output folder may be the one that holds the work
        // file and the name is known only here.
        RefuseOutputOverInput(options.outDir / name, options.work);
        // The stage is drawn at its own size and enlarged afterwards, so the scale does not affect
        // how it is drawn.
        const render::RgbImage picture =
            render::ScaleNearest(render::RenderStage(doc, number - 1), options.scale);
        OutputFile& file = output.Add(name);
        file.Write(options.png ? render::EncodePng(picture) : render::EncodeBmp(picture));
        file.Finish();
    }
    // Reached only when each picture has been written and finished. The paths are printed from
    // here and not in the loop, so a failure on a later stage lists no file that was never put in
    // place.
    output.Commit([](const fs::path& written) {
        std::cout << EscapeControlCharacters(PathUtf8(written)) << "\n";
    });
    return kExitOk;
}

}  // namespace picoran::cli
