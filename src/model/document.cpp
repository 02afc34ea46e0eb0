/*
 * Reads and writes the fixed-size name fields, blanks a document and limits its last stage index.
 */
#include "model/document.h"

#include <algorithm>
#include <cstring>

namespace picoran {

std::string ReadName(const NameField& field) {
    // Without a zero in the field, end is the field's end and all 17 bytes are returned.
    const auto* end = std::find(std::begin(field), std::end(field), std::uint8_t{0});
    return std::string(std::begin(field), end);
}

void WriteName(NameField& field, std::string_view name) {
    const std::size_t n = std::min(name.size(), kNameFieldSize);
    std::memcpy(field, name.data(), n);
    if (n < kNameFieldSize) field[n] = 0;
}

void ResetDocument(StageDocument& doc) {
    std::memset(doc.Colors, static_cast<std::uint8_t>(NoColor), kPlaneSize);
    // Each shade reads as -1 here, whereas NormalizeStage gives empty cells shade 0.
    std::memset(doc.Shades, 0xFF, kPlaneSize);
    std::memset(doc.Kinds, ckMini, kPlaneSize);
    WriteName(doc.AuthorName, "");
    std::memcpy(doc.Signature, "ZUZ4STG", 8);  // with its terminating zero
    WriteName(doc.ThemeName, "");
    doc.Reserved = 0;
    doc.Version = kCurrentVersion;
    doc.LastStage = kStageCount - 1;
}

int ClampedLastStage(const StageDocument& doc) {
    // The explicit type is needed because LeInt32 and int would not deduce to one type. A stored
    // -3 gives 0, and 40 gives 15.
    return std::clamp<std::int32_t>(doc.LastStage, 0, kStageCount - 1);
}

}  // namespace picoran
