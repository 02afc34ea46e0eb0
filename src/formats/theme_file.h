// The theme file that the game loads: an archive whose one member is the
// document image, compressed. The editor writes it, and reads its stage data
// back when a theme's work file is lost.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/archive.h"
#include "model/document.h"

namespace picoran {

inline constexpr const char* kThemeMemberName = "blockstg.bss";
inline constexpr const char* kEmptyStageMessage =
    "ブロックが存在しないステージが含まれているので\nテーマファイルは作成できません。";

// A stage in use without a block cannot go into a theme file.
class EmptyStageError : public std::runtime_error {
  public:
    explicit EmptyStageError(int stage) : std::runtime_error(kEmptyStageMessage), stage_(stage) {}
    int stage() const { return stage_; }  // 0-based

  private:
    int stage_;
};

// Whether a cell is a block as far as a theme is concerned: black blocks of
// one-point shades do not count, nor do cells whose codes draw nothing.
bool IsThemeBlock(int color, int shade, int kind);

bool StageHasBlock(const StageDocument& doc, int stage);

// The stages 0..lastStage without a block, in order.
std::vector<int> EmptyStagesInUse(const StageDocument& doc, int lastStage);

// The refusal of an export, naming the stages without a block (1-based).
std::string EmptyStagesMessage(const std::vector<int>& stages);

// Whether an archive is a theme file: one member, the stage data.
bool IsThemeArchive(const ArchiveDirectory& directory);

// The stage data's stored bytes are never more than this, compressed or not.
inline constexpr std::size_t kLargestThemeMember = 2 * kDocumentSize;

// A theme file's bytes as far as its stage data reaches, and its directory.
struct ThemeArchive {
    std::vector<std::uint8_t> bytes;
    ArchiveDirectory directory;
};

// Reads an archive opened as `input` only as far as a theme file's stage data
// needs: the header, the one member's entry (its stated size checked against
// the document's before anything else is read) and that member's stored bytes,
// which must lie within kLargestThemeMember bytes after the entry. Nothing for
// a file that is not a theme file (not an archive, or another member count or
// name): `input` then holds what was read, to read on as another archive.
// Throws FileError (Malformed for a damaged theme file).
std::optional<ThemeArchive> ReadThemeArchive(InputFile& input);

// The document a theme file holds, checked as a work file image is, with the
// file's own header. Throws FileError (UnknownVersion for an archive that is
// not a theme file).
StageDocument ThemeDocument(std::span<const std::uint8_t> archive,
                            const ArchiveDirectory& directory,
                            const std::filesystem::path& nameForErrors);
// A theme file read by ReadThemeArchive, as ThemeDocument.
StageDocument ReadThemeFile(const std::filesystem::path& path);

// The theme file's bytes for a document whose header is already filled in.
std::vector<std::uint8_t> BuildThemeFile(const StageDocument& doc);

// Writes the theme file of a document whose header is already filled in
// (FillHeader), replacing `path` only when complete. The progress is reported
// for the one member, with its stored name as source, since it is built in
// memory. Throws EmptyStageError when a stage in use has no block (nothing is
// written), and FileError(CannotWrite).
void WriteThemeFile(const std::filesystem::path& path, const StageDocument& doc,
                    const ArchiveProgress& onProgress = {});

}  // namespace picoran
