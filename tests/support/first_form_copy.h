// A recovery copy as editors wrote it before the work file's stamp was kept:
// the first form's mark, no stamp, and its own checksum.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace picoran::test {

inline std::vector<std::uint8_t> FirstFormCopy(std::vector<std::uint8_t> copy) {
    constexpr std::string_view kFirstMagic = "PICORAN RECOVERY 1\n";
    constexpr std::size_t kStampBytes = 1 + 4 * 8;
    constexpr std::size_t kChecksumBytes = 8;
    copy.resize(copy.size() - kChecksumBytes - kStampBytes);
    std::copy(kFirstMagic.begin(), kFirstMagic.end(), copy.begin());
    std::uint64_t sum = 0xcbf29ce484222325ULL;  // FNV-1a, as the copy sums itself
    for (const std::uint8_t byte : copy) {
        sum ^= byte;
        sum *= 0x100000001b3ULL;
    }
    for (int i = 0; i < 8; ++i) copy.push_back(static_cast<std::uint8_t>(sum >> (8 * i)));
    return copy;
}

}  // namespace picoran::test
