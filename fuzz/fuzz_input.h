// Reads fuzz input bytes as a stream of small decisions.
#pragma once

#include <cstddef>
#include <cstdint>

namespace picoran::fuzz {

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    int Int(int lo, int hi) { return lo + Byte() % (hi - lo + 1); }  // lo..hi
    // Takes up to n bytes into dst, zero-filling the rest.
    void Fill(void* dst, std::size_t n) {
        auto* out = static_cast<std::uint8_t*>(dst);
        for (std::size_t i = 0; i < n; ++i) out[i] = Byte();
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace picoran::fuzz
