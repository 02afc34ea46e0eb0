// Any bytes as an archive, read the way unpack reads one: the directory, then
// every member expanded to its stated size, or a clean refusal.
#include "formats/archive.h"
#include "formats/file_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace picoran;
    const std::span<const std::uint8_t> archive(data, size);
    try {
        const ArchiveDirectory directory = ReadArchiveDirectory(archive, "fuzz");
        for (const auto& entry : directory.entries) {
            try {
                const auto bytes = ExtractMember(archive, directory, entry, "fuzz");
                if (bytes.size() != entry.unpackedSize) __builtin_trap();
            } catch (const FileError&) {
            }
            (void)PrintableStoredName(entry.storedName);
        }
    } catch (const FileError&) {
    }
    return 0;
}
