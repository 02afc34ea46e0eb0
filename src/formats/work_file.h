// The work file: the byte image of the whole document, versions 120 to 122,
// and the legacy version 110 that is converted on reading.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "model/document.h"

namespace picoran {

inline constexpr std::size_t kLegacyFileSize = 3132;
inline constexpr std::int32_t kLegacyVersion = 110;

// The version in a work file's header, or nothing for fewer than 16 bytes.
std::optional<std::int32_t> HeaderVersion(std::span<const std::uint8_t> bytes);

// The version in the file's header, or nothing for a file of fewer than 16 bytes.
// Throws FileError(CannotOpen).
std::optional<std::int32_t> ReadFileHeader(const std::filesystem::path& path);

// True for the versions that LoadWorkFile accepts.
bool IsKnownWorkFileVersion(std::int32_t version);

// Decodes the bytes of a work file of any accepted version into a complete
// document. The legacy conversion starts from `current` and keeps the header
// bytes it does not set. Throws UnknownVersion (the file's name and the
// editor's message) or TooShort.
StageDocument DecodeWorkFile(std::span<const std::uint8_t> bytes, const StageDocument& current,
                             const std::filesystem::path& nameForErrors);

// Reads a work file into the document, opening it once. The document changes
// only when the whole file has been read and accepted; otherwise FileError is
// thrown (CannotOpen for anything but a regular file, unless special files
// are readable).
void LoadWorkFile(const std::filesystem::path& path, StageDocument& doc);

// Prepares the header for writing, in the order the fields are set.
void FillHeader(StageDocument& doc, std::string_view authorName, std::string_view themeName,
                int lastStage);

// Writes the 27708-byte image atomically. Throws FileError(CannotWrite).
void WriteWorkFile(const std::filesystem::path& path, const StageDocument& doc);

}  // namespace picoran
