// The stage document: one fixed record whose memory layout is the byte image of a
// work file and of the stage data inside a theme file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace picoran {

inline constexpr int kStageCount = 16;
inline constexpr int kGridSize = 24;                          // columns and rows of a stage
inline constexpr int kGridLast = kGridSize - 1;               // the last column and the last row
inline constexpr int kCellsPerStage = kGridSize * kGridSize;  // 576
inline constexpr std::size_t kPlaneSize = kStageCount * kCellsPerStage;  // 9216
inline constexpr std::size_t kHeaderSize = 60;
inline constexpr std::size_t kDocumentSize = kHeaderSize + 3 * kPlaneSize;  // 27708
inline constexpr std::size_t kNameFieldSize = 17;
inline constexpr std::size_t kSignatureSize = 9;
inline constexpr std::int32_t kCurrentVersion = 122;

// Cell codes. Planes hold signed bytes, so the empty colour 255 reads as -1.
inline constexpr std::int8_t NoColor = -1;
inline constexpr int kColorCount = 10;  // colour codes 0..9
inline constexpr int kBlack = 9;
inline constexpr int kShadeCount = 10;     // shade codes 0..9
inline constexpr int kZeroPointShift = 5;  // shade + 5 = same brightness, zero points

enum CellKind : std::int8_t {
    ckMini = 0,
    ckTateTop = 1,
    ckTateBottom = 2,
    ckYokoLeft = 3,
    ckYokoRight = 4,
};

enum BlockShape : std::uint8_t {
    shYoko = 0,
    shTate = 1,
    shMini = 2,
};

// A 32-bit little-endian integer stored as bytes, so the record has no padding
// and its byte order does not depend on the host.
struct LeInt32 {
    std::uint8_t bytes[4];

    constexpr operator std::int32_t() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) |
                                         static_cast<std::uint32_t>(bytes[1]) << 8 |
                                         static_cast<std::uint32_t>(bytes[2]) << 16 |
                                         static_cast<std::uint32_t>(bytes[3]) << 24);
    }
    constexpr LeInt32& operator=(std::int32_t value) {
        const auto u = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(u >> (8 * i));
        return *this;
    }
};

using Plane = std::int8_t[kStageCount][kGridSize][kGridSize];  // [stage][column][row]
using NameField = std::uint8_t[kNameFieldSize];

struct StageDocument {
    std::uint8_t Signature[kSignatureSize];
    std::uint8_t Gap1[3];
    LeInt32 Version;
    LeInt32 Reserved;
    NameField AuthorName;
    NameField ThemeName;
    std::uint8_t Gap2[2];
    LeInt32 LastStage;
    Plane Colors;
    Plane Shades;
    Plane Kinds;
};

static_assert(sizeof(StageDocument) == kDocumentSize);
static_assert(alignof(StageDocument) == 1);
static_assert(offsetof(StageDocument, Signature) == 0);
static_assert(offsetof(StageDocument, Gap1) == 9);
static_assert(offsetof(StageDocument, Version) == 12);
static_assert(offsetof(StageDocument, Reserved) == 16);
static_assert(offsetof(StageDocument, AuthorName) == 20);
static_assert(offsetof(StageDocument, ThemeName) == 37);
static_assert(offsetof(StageDocument, Gap2) == 54);
static_assert(offsetof(StageDocument, LastStage) == 56);
static_assert(offsetof(StageDocument, Colors) == kHeaderSize);
static_assert(offsetof(StageDocument, Shades) == kHeaderSize + kPlaneSize);
static_assert(offsetof(StageDocument, Kinds) == kHeaderSize + 2 * kPlaneSize);

// The record's bytes, for reading and writing it whole.
inline std::uint8_t* Bytes(StageDocument& doc) { return reinterpret_cast<std::uint8_t*>(&doc); }
inline const std::uint8_t* Bytes(const StageDocument& doc) {
    return reinterpret_cast<const std::uint8_t*>(&doc);
}

inline constexpr bool InGrid(int column, int row) {
    return column >= 0 && column < kGridSize && row >= 0 && row < kGridSize;
}
inline constexpr bool IsColorCode(int code) { return code >= 0 && code < kColorCount; }
inline constexpr bool IsShadeCode(int code) { return code >= 0 && code < kShadeCount; }

// A name as stored: the bytes up to the first zero, at most 17.
std::string ReadName(const NameField& field);
// Writes at most 17 bytes of the name and one zero when it is shorter;
// the rest of the field keeps what it held.
void WriteName(NameField& field, std::string_view name);

// Empties the whole document in place, as the new-document command does.
void ResetDocument(StageDocument& doc);

// The last stage index from a header, limited to 0..15 so it is safe to use.
int ClampedLastStage(const StageDocument& doc);

// Names of colour and shade codes (UTF-8), which the editor translates in the
// context kBlockNameTexts. Unknown codes leave text unchanged.
inline constexpr const char* kBlockNameTexts = "BlockName";
void ColorName(std::int32_t code, std::string& text);
void ShadeName(std::int32_t code, std::string& text);

// Repairs the block structure of one stage slot that came from outside.
void NormalizeStage(StageDocument& doc, int stage);

}  // namespace picoran
