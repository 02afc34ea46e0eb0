// The recovery copy: everything needed to give the user back a modified
// document after the editor was killed, as bytes that are checked as a whole
// before anything in them is believed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/file_stamp.h"
#include "model/document.h"

namespace picoran {

struct RecoverySnapshot {
    StageDocument record{};  // the 27708-byte image as it stood, names and all
    int currentStage = 0;    // 0..15
    int stageCount = kStageCount;
    std::string themeName, authorName;              // as typed, code page 932
    std::string themeNameAsRead, authorNameAsRead;  // as the work file held them
    std::string filePath;                           // UTF-8; empty for a new document
    std::optional<std::int32_t> versionRead;
    // The work file as the work was opened or last saved from it; none for a
    // new document, and in copies written before the stamp was kept.
    std::optional<FileStamp> fileStamp;
};

std::vector<std::uint8_t> EncodeRecoveryCopy(const RecoverySnapshot& snapshot);

// Nothing when the bytes are not a whole, sound recovery copy: short, long,
// another format, a value out of range, or a checksum that does not match.
// Copies of the first form, without the work file's stamp, are read too.
std::optional<RecoverySnapshot> DecodeRecoveryCopy(std::span<const std::uint8_t> bytes);

}  // namespace picoran
