// Appends integers of a fixed byte order to a growing byte buffer.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace picoran::render {

// Collects bytes at the end of one buffer, with wider integers split into single bytes so that the
// result does not depend on the machine's byte order.
class ByteWriter {
  public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16Le(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    void U32Le(std::uint32_t value) {
        // The low half goes first: 0x01020304 is stored as 04 03 02 01.
        U16Le(static_cast<std::uint16_t>(value));
        U16Le(static_cast<std::uint16_t>(value >> 16));
    }
    void U32Be(std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) U8(static_cast<std::uint8_t>(value >> shift));
    }
    void Bytes(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    void Append(std::span<const std::uint8_t> more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
    }
    void Reserve(std::size_t size) { bytes_.reserve(size); }

    // This refers to the live buffer, so pointers or spans taken from it can dangle after the next
    // append.
    const std::vector<std::uint8_t>& View() const { return bytes_; }
    // Moves the buffer out without copying, which leaves the writer empty.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace picoran::render
