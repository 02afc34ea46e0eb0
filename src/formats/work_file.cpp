/*
 * Turns work file bytes into a StageDocument and writes a document out as its own bytes.
 * DecodeWorkFile takes the version from the header, checks the length which that version needs,
 * then copies the image or lets ConvertLegacy rebuild it; both ways normalise every stage. For
 * saving, FillHeader has to run before WriteWorkFile, which writes the header as it finds it.
 */
#include "formats/work_file.h"

#include <cstring>

#include "formats/file_io.h"

namespace picoran {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kVersionOffset = 12;
constexpr std::size_t kLegacyStageSize = 192;
constexpr int kLegacyBlockColumns = 12;
constexpr int kLegacyRows = 16;

// Needs at least 16 bytes and does not check; HeaderVersion does so before calling.
std::int32_t VersionOf(std::span<const std::uint8_t> bytes) {
    LeInt32 v;
    std::memcpy(v.bytes, bytes.data() + kVersionOffset, 4);
    return v;
}

[[noreturn]] void ThrowUnknownVersion(const fs::path& path) {
    throw FileError(FileErrorKind::UnknownVersion,
                    DescribeFileProblem(path, kUnknownFormatMessage));
}

// Writes only the fields it lists; the other header bytes keep what `doc` held.
StageDocument ConvertLegacy(std::span<const std::uint8_t> bytes, StageDocument doc) {
    // The legacy header is copied into a scratch document so that its fields can be read by name.
    StageDocument legacyHeader;
    std::memcpy(Bytes(legacyHeader), bytes.data(), kHeaderSize);

    std::memcpy(doc.Signature, "ZUZ4\0\0\0\0\0", kSignatureSize);
    doc.LastStage = legacyHeader.LastStage;
    doc.Version = kCurrentVersion;
    WriteName(doc.AuthorName, ReadName(legacyHeader.AuthorName));
    WriteName(doc.ThemeName, ReadName(legacyHeader.ThemeName));

    // The loop below fills only rows 0 to 15 of the 24, so the remaining rows keep the empty mini
    // cells set here.
    std::memset(doc.Colors, static_cast<std::uint8_t>(NoColor), kPlaneSize);
    std::memset(doc.Shades, 0, kPlaneSize);
    std::memset(doc.Kinds, ckMini, kPlaneSize);

    for (int s = 0; s < kStageCount; ++s) {
        const std::uint8_t* stage = bytes.data() + kHeaderSize + s * kLegacyStageSize;
        for (int r = 0; r < kLegacyRows; ++r) {
            for (int k = 0; k < kLegacyBlockColumns; ++k) {
                // Bytes run down each column: block 2 at row 3 is byte 2 * 16 + 3 = 35 and fills
                // grid columns 4 and 5 of row 3. Stored codes are one higher than the document's,
                // so 1 becomes colour 0.
                const auto v = static_cast<std::int8_t>(stage[k * kLegacyRows + r] - 1);
                // A legacy block is one byte with no shade, so one is supplied. The 2 lies below
                // 5, which makes coloured blocks one-point.
                const std::int8_t shade = v == kBlack ? 9 : 2;
                for (int half = 0; half < 2; ++half) {
                    doc.Colors[s][2 * k + half][r] = v;
                    doc.Shades[s][2 * k + half][r] = shade;
                }
                doc.Kinds[s][2 * k][r] = ckYokoLeft;
                doc.Kinds[s][2 * k + 1][r] = ckYokoRight;
            }
        }
        NormalizeStage(doc, s);
    }
    return doc;
}

}  // namespace

// Keep in step with DecodeWorkFile: a version added here that is neither legacy nor current is
// read in the current layout with its black shades set to 9.
bool IsKnownWorkFileVersion(std::int32_t version) {
    return version == 120 || version == 121 || version == kCurrentVersion ||
           version == kLegacyVersion;
}

std::optional<std::int32_t> HeaderVersion(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kVersionOffset + 4) return std::nullopt;
    return VersionOf(bytes);
}

std::optional<std::int32_t> ReadFileHeader(const fs::path& path) {
    return HeaderVersion(ReadFilePrefix(path, kVersionOffset + 4));
}

StageDocument DecodeWorkFile(std::span<const std::uint8_t> bytes, const StageDocument& current,
                             const fs::path& nameForErrors) {
    const std::optional<std::int32_t> version = HeaderVersion(bytes);
    if (!version || !IsKnownWorkFileVersion(*version)) ThrowUnknownVersion(nameForErrors);

    // The version decides the length needed: 3132 bytes are a whole file at version 110 but too
    // short at 120.
    if (*version == kLegacyVersion) {
        if (bytes.size() < kLegacyFileSize)
            ThrowTooShort(nameForErrors, kLegacyFileSize, bytes.size());
        return ConvertLegacy(bytes, current);
    }

    // Only a lower bound: bytes after the image are ignored.
    if (bytes.size() < kDocumentSize) ThrowTooShort(nameForErrors, kDocumentSize, bytes.size());
    StageDocument doc;
    std::memcpy(Bytes(doc), bytes.data(), kDocumentSize);
    // Versions 120 and 121 get shade 9 for every black cell, whatever they stored; version 122
    // keeps its own.
    const bool blackShadesFixed = *version != kCurrentVersion;
    for (int s = 0; s < kStageCount; ++s) {
        if (blackShadesFixed) {
            for (int c = 0; c < kGridSize; ++c)
                for (int r = 0; r < kGridSize; ++r)
                    if (doc.Colors[s][c][r] == kBlack) doc.Shades[s][c][r] = 9;
        }
        NormalizeStage(doc, s);
    }
    return doc;
}

void LoadWorkFile(const fs::path& path, StageDocument& doc) {
    // Read once, no further than the largest version needs.
    doc = DecodeWorkFile(ReadFilePrefix(path, kDocumentSize), doc, path);
}

void FillHeader(StageDocument& doc, std::string_view authorName, std::string_view themeName,
                int lastStage) {
    WriteName(doc.AuthorName, authorName);
    doc.Reserved = 0;
    doc.LastStage = lastStage;
    doc.Version = kCurrentVersion;
    WriteName(doc.ThemeName, themeName);
}

void WriteWorkFile(const fs::path& path, const StageDocument& doc) {
    WriteFileAtomic(path, std::span(Bytes(doc), kDocumentSize));
}

}  // namespace picoran
