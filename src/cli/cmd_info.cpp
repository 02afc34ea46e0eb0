#include <algorithm>
#include <iostream>

#include "cli/color_names.h"
#include "cli/command.h"
#include "cli/cp932.h"
#include "cli/info_archive.h"
#include "editor/working_document.h"
#include "formats/archive.h"
#include "formats/display_text.h"
#include "formats/file_io.h"
#include "formats/path_text.h"
#include "formats/stage_file.h"
#include "formats/theme_file.h"
#include "formats/work_file.h"
#include "model/block_counts.h"

namespace picoran::cli {

namespace fs = std::filesystem;

namespace {

bool HasExtension(const fs::path& path, std::string_view ext) {
    std::string e = PathUtf8(path.extension());
    std::transform(e.begin(), e.end(), e.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    return e == ext;
}

void PrintCounts(const StageDocument& doc, int stage, const std::string& label) {
    const BlockCounts counts = CountBlocks(doc, stage);
    std::cout << label << ":";
    for (int k = 0; k < kColorCount; ++k)
        std::cout << " " << ColorNameInOutput(k) << " " << CounterText(counts, k);
    std::cout << "\n";
}

int InfoStageFile(const fs::path& path) {
    WorkingDocument document;
    document.ReplaceCurrentStage(ReadStageFile(path));
    const StageDocument& doc = document.Record();
    std::cout << "kind: single stage file\n";
    PrintCounts(doc, 0, "blocks");
    return kExitOk;
}

// A name from the file as text for the terminal.
std::string NameText(const NameField& field) {
    return EscapeControlCharacters(Cp932ToUtf8(ReadName(field)));
}

// What a work file or a theme file holds: its version, names, stage count and
// the blocks of each stage in use.
void PrintDocument(const StageDocument& doc, std::int32_t version) {
    std::cout << "version: " << version << "\n"
              << "author: " << NameText(doc.AuthorName) << "\n"
              << "theme: " << NameText(doc.ThemeName) << "\n";
    const int lastStage = ClampedLastStage(doc);
    std::cout << "stages: " << lastStage + 1;
    if (lastStage != doc.LastStage) std::cout << " (stored last stage " << doc.LastStage << ")";
    std::cout << "\n";
    for (int s = 0; s <= lastStage; ++s) PrintCounts(doc, s, "stage " + std::to_string(s + 1));
}

// `bytes` hold the file's start, as far as any work file reaches.
int InfoWorkFile(const std::vector<std::uint8_t>& bytes, const fs::path& path) {
    // As the editor opens it into a new document.
    const StageDocument doc = DecodeWorkFile(bytes, WorkingDocument().Record(), path);
    const std::int32_t version = *HeaderVersion(bytes);
    std::cout << "kind: " << (version == kLegacyVersion ? "legacy work file" : "work file") << "\n";
    PrintDocument(doc, version);
    return kExitOk;
}

// The archive's members, then what its stage data holds.
int InfoThemeFile(const ThemeArchive& theme, const fs::path& path) {
    const int status = InfoArchive(theme.bytes, path);
    if (status != kExitOk) return status;
    const StageDocument doc = ThemeDocument(theme.bytes, theme.directory, path);
    PrintDocument(doc, static_cast<std::int32_t>(doc.Version));
    return kExitOk;
}

}  // namespace

int RunInfo(Args args) {
    if (args.size() != 1) throw UsageError("expects one file");
    const fs::path path = PathFromUtf8(args[0]);
    if (HasExtension(path, ".sd2")) return InfoStageFile(path);
    // Opened once: a pipe or a FIFO cannot be read again.
    InputFile input(path);
    if (HasArchiveMagic(input.ReadUpTo(kArchiveHeaderSize))) {
        // A theme file is read only as far as its stage data.
        if (const std::optional<ThemeArchive> theme = ReadThemeArchive(input))
            return InfoThemeFile(*theme, path);
        return InfoArchive(ReadArchiveFile(input), path);
    }
    return InfoWorkFile(input.ReadUpTo(kDocumentSize), path);
}

}  // namespace picoran::cli
