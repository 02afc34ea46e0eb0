// Bytes written as text in the compressor's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace picoran::test {

inline std::vector<std::uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace picoran::test
