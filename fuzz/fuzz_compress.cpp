// The compressor on any bytes: its output must be byte for byte that of the
// plain method the tests keep, and expand back to the input exactly; storing
// copies the input; the expander must take any bytes without reading out of
// bounds.
#include <algorithm>

#include "formats/bpe_compress.h"
#include "formats/bpe_expand.h"
#include "formats/bpe_reference.h"
#include "formats/file_io.h"
#include "fuzz_check.h"

using picoran::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace picoran;
    static test::ReferenceCompressor reference;
    const std::span<const std::uint8_t> input(data, size);
    const auto packed = CompressStream(true, input);
    Check(std::ranges::equal(packed, reference.Compress(input)));
    Check(std::ranges::equal(ExpandStream(packed, size), input));
    Check(std::ranges::equal(CompressStream(false, input), input));
    try {
        (void)ExpandStream(input, 1 << 20);
    } catch (const FileError&) {
    }
    return 0;
}
