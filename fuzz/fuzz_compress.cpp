// The compressor on any bytes: its output must expand back to the input exactly,
// and the expander must take any bytes without reading out of bounds.
#include <cstring>

#include "formats/bpe_compress.h"
#include "formats/bpe_expand.h"
#include "formats/file_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace picoran;
    const std::span<const std::uint8_t> input(data, size);
    const auto packed = CompressStream(true, input);
    const auto back = ExpandStream(packed, size);
    if (back.size() != size || (size && std::memcmp(back.data(), data, size) != 0))
        __builtin_trap();
    try {
        (void)ExpandStream(input, 1 << 20);
    } catch (const FileError&) {
    }
    return 0;
}
