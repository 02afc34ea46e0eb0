/*
 * Turns whole stages into clipboard bytes and back, copying each stage's planes as they lie in
 * memory behind a six-byte header. DecodeStages settles the count and exact length first, then
 * tests each stage, and hands the result over only when the last one has passed.
 */
#include "formats/stage_clipboard.h"

#include <cstring>
#include <memory>

#include "model/block_structure.h"

namespace picoran {

namespace {

constexpr char kStagesSignature[4] = {'P', 'C', 'S', 'T'};
constexpr std::size_t kStagesHeaderBytes = 6;
constexpr std::size_t kStageBytes = sizeof(StagePlanes);

}  // namespace

std::vector<std::uint8_t> EncodeStages(std::span<const StagePlanes> stages) {
    std::vector<std::uint8_t> bytes(std::begin(kStagesSignature), std::end(kStagesSignature));
    bytes.push_back(kStagesVersion);
    bytes.push_back(static_cast<std::uint8_t>(stages.size()));
    for (const StagePlanes& stage : stages) {
        const auto* at = reinterpret_cast<const std::uint8_t*>(&stage);
        bytes.insert(bytes.end(), at, at + kStageBytes);
    }
    return bytes;
}

StagesReadError DecodeStages(std::span<const std::uint8_t> bytes,
                             std::vector<StagePlanes>& stages) {
    if (bytes.size() < kStagesHeaderBytes) return StagesReadError::TooShort;
    if (std::memcmp(bytes.data(), kStagesSignature, sizeof kStagesSignature) != 0)
        return StagesReadError::NotStages;
    if (bytes[4] != kStagesVersion) return StagesReadError::UnknownVersion;
    const std::size_t count = bytes[5];
    if (count < 1 || count > static_cast<std::size_t>(kStageCount))
        return StagesReadError::Malformed;
    // Two stages need exactly 6 + 2 * 1728 = 3462 bytes; fewer are TooShort, more Malformed.
    if (bytes.size() < kStagesHeaderBytes + count * kStageBytes) return StagesReadError::TooShort;
    if (bytes.size() > kStagesHeaderBytes + count * kStageBytes) return StagesReadError::Malformed;
    std::vector<StagePlanes> read(count);
    // StageFault examines a stage inside a document, so one scratch document is made and each
    // stage in turn is restored into its slot 0 for the test.
    const auto scratch = std::make_unique<StageDocument>();
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(&read[i], bytes.data() + kStagesHeaderBytes + i * kStageBytes, kStageBytes);
        RestoreStage(*scratch, 0, read[i]);
        if (!StageFault(*scratch, 0).empty()) return StagesReadError::Malformed;
    }
    stages = std::move(read);
    return StagesReadError::None;
}

}  // namespace picoran
