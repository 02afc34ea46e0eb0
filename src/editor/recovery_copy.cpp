/*
 * Turns a recovery snapshot into one run of bytes and back. The bytes are a format line, the raw
 * record, the small values, five texts with their lengths, the file stamp and a checksum over
 * everything before it. Encoding and decoding must go through the fields in the same order and
 * widths, as nothing in the bytes names them. Decoding checks the sum first, then the format line,
 * then the lengths and ranges, and gives a snapshot only when all of them hold.
 */
#include "editor/recovery_copy.h"

#include <cstring>
#include <string_view>

namespace picoran {

namespace {

// The second form adds the work file's stamp at the end; the first is still
// read, for copies that older editors left.
constexpr std::string_view kMagic = "PICORAN RECOVERY 2\n";
constexpr std::string_view kFirstMagic = "PICORAN RECOVERY 1\n";
// Decoding skips kMagic.size() bytes whichever form it finds, so both lines must be equally long.
static_assert(kMagic.size() == kFirstMagic.size());
constexpr std::size_t kMaxPathBytes = 65536;
constexpr std::size_t kMaxNameBytes = sizeof(NameField);

// FNV-1a over the bytes before it: a copy cut short or overwritten in part
// shows a different sum.
std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
    // The starting value and the prime below are those of 64-bit FNV-1a; another value would make
    // existing copies fail the check.
    std::uint64_t sum = 0xcbf29ce484222325ULL;
    for (std::uint8_t byte : bytes) {
        sum ^= byte;
        sum *= 0x100000001b3ULL;
    }
    return sum;
}

class Writer {
  public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        out_.insert(out_.end(), p, p + size);
    }
    void Unsigned(std::uint64_t value, int width) {
        // Lowest byte first, whatever the machine's own order: 0x0102 in width 2 gives 02 01.
        for (int i = 0; i < width; ++i) out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Text(const std::string& text) {
        Unsigned(text.size(), 4);
        Bytes(text.data(), text.size());
    }
    std::vector<std::uint8_t>& Out() { return out_; }

  private:
    std::vector<std::uint8_t> out_;
};

// Reads in the order Writer wrote. A read that would pass the end returns false and leaves at_
// where it was, so at_ never exceeds the size and the subtractions below can't wrap around.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool Bytes(void* data, std::size_t size) {
        if (bytes_.size() - at_ < size) return false;
        std::memcpy(data, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    bool Unsigned(std::uint64_t& value, int width) {
        if (bytes_.size() - at_ < static_cast<std::size_t>(width)) return false;
        value = 0;
        for (int i = 0; i < width; ++i) value |= std::uint64_t{bytes_[at_ + i]} << (8 * i);
        at_ += static_cast<std::size_t>(width);
        return true;
    }
    bool Text(std::string& text, std::size_t limit) {
        std::uint64_t size = 0;
        // The length is checked against the limit before the string grows, so a damaged length
        // can't ask for gigabytes.
        if (!Unsigned(size, 4) || size > limit) return false;
        text.resize(size);
        return Bytes(text.data(), size);
    }
    std::size_t At() const { return at_; }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> EncodeRecoveryCopy(const RecoverySnapshot& snapshot) {
    Writer out;
    out.Bytes(kMagic.data(), kMagic.size());
    // The record goes out as it lies in memory, so a change to the layout of StageDocument changes
    // this format too.
    out.Bytes(&snapshot.record, sizeof(snapshot.record));
    out.Unsigned(static_cast<std::uint64_t>(snapshot.currentStage), 1);
    out.Unsigned(static_cast<std::uint64_t>(snapshot.stageCount), 1);
    out.Unsigned(snapshot.versionRead ? 1 : 0, 1);
    // Passing through 32 unsigned bits keeps a negative version intact: -1 is written as FF FF FF
    // FF and read back as -1. The flag before it tells a missing version from a version 0.
    out.Unsigned(static_cast<std::uint32_t>(snapshot.versionRead.value_or(0)), 4);
    for (const std::string* text :
         {&snapshot.themeName, &snapshot.authorName, &snapshot.themeNameAsRead,
          &snapshot.authorNameAsRead, &snapshot.filePath})
        out.Text(*text);
    // Without a stamp a default one is written after a flag of 0, so this part has the same length
    // in both cases.
    const FileStamp stamp = snapshot.fileStamp.value_or(FileStamp{});
    out.Unsigned(snapshot.fileStamp ? 1 : 0, 1);
    for (const std::uint64_t value : {stamp.device, stamp.inode, stamp.size,
                                      static_cast<std::uint64_t>(stamp.writtenNanoseconds)})
        out.Unsigned(value, 8);
    out.Unsigned(Checksum(out.Out()), 8);
    return std::move(out.Out());
}

std::optional<RecoverySnapshot> DecodeRecoveryCopy(std::span<const std::uint8_t> bytes) {
    // Room for the format line and the sum; the slices and comparisons below rely on it.
    if (bytes.size() < kMagic.size() + 8) return std::nullopt;
    const std::span<const std::uint8_t> summed = bytes.first(bytes.size() - 8);
    Reader sum(bytes.last(8));
    std::uint64_t stored = 0;
    if (!sum.Unsigned(stored, 8) || stored != Checksum(summed)) return std::nullopt;
    const bool stamped = std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) == 0;
    if (!stamped && std::memcmp(bytes.data(), kFirstMagic.data(), kFirstMagic.size()) != 0)
        return std::nullopt;

    Reader in(summed.subspan(kMagic.size()));
    RecoverySnapshot snapshot;
    std::uint64_t stage = 0, count = 0, hasVersion = 0, version = 0;
    // The chain stops at the first read that fails. What has been filled in by then is dropped
    // with the local snapshot.
    const bool read =
        in.Bytes(&snapshot.record, sizeof(snapshot.record)) && in.Unsigned(stage, 1) &&
        in.Unsigned(count, 1) && in.Unsigned(hasVersion, 1) && in.Unsigned(version, 4) &&
        in.Text(snapshot.themeName, kMaxNameBytes) && in.Text(snapshot.authorName, kMaxNameBytes) &&
        in.Text(snapshot.themeNameAsRead, kMaxNameBytes) &&
        in.Text(snapshot.authorNameAsRead, kMaxNameBytes) &&
        in.Text(snapshot.filePath, kMaxPathBytes);
    std::uint64_t hasStamp = 0, written = 0;
    FileStamp stamp;
    // The first form ends after the path, so no stamp is read for it and hasStamp stays 0.
    const bool stampRead = !stamped || (in.Unsigned(hasStamp, 1) && in.Unsigned(stamp.device, 8) &&
                                        in.Unsigned(stamp.inode, 8) && in.Unsigned(stamp.size, 8) &&
                                        in.Unsigned(written, 8));
    // Every byte before the sum must be used up: left-over bytes mean another layout, even when
    // the sum matches.
    if (!read || !stampRead || in.At() != summed.size() - kMagic.size()) return std::nullopt;
    if (stage >= kStageCount || count < 1 || count > kStageCount || hasVersion > 1 || hasStamp > 1)
        return std::nullopt;
    stamp.writtenNanoseconds = static_cast<std::int64_t>(written);
    if (hasStamp) snapshot.fileStamp = stamp;
    snapshot.currentStage = static_cast<int>(stage);
    snapshot.stageCount = static_cast<int>(count);
    if (hasVersion) snapshot.versionRead = static_cast<std::int32_t>(version);
    return snapshot;
}

}  // namespace picoran
