// Any bytes as an archive, read the way unpack reads one: the directory, then
// every member expanded to its stated size, or a clean refusal. The members
// read back, written into a new archive (compressed as the original was, and
// the other way), read back as the same names and bytes in the same order.
// Expanding a member holds at most a few blocks of memory, whatever it states.
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formats/archive.h"
#include "formats/bpe_compress.h"
#include "formats/display_text.h"
#include "formats/file_io.h"

namespace {

using namespace picoran;

// A block being expanded, the code stack, a message: far less than the 64 MB
// that unpack may use, and independent of the sizes the archive states.
constexpr std::size_t kExpansionHeapBound = 64 * 1024;

// Heap bytes in use, as the address sanitizer counts them.
std::size_t HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }

struct Member {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool operator==(const Member&) const = default;
};

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// Expanded block by block as unpack writes it: no block past the block size,
// together the stated size, and the heap in use, measured as each block is
// handed over and at the end, within the bound.
void CheckBoundedExpansion(std::span<const std::uint8_t> archive, const ArchiveDirectory& directory,
                           const ArchiveEntry& entry) {
    const std::size_t before = HeapInUse();
    std::size_t peak = before, total = 0;
    try {
        ExtractMemberByBlock(archive, directory, entry, "fuzz",
                             [&](std::span<const std::uint8_t> block) {
                                 Check(block.size() <= kBpeBlockSize);
                                 total += block.size();
                                 peak = std::max(peak, HeapInUse());
                             });
        Check(total == entry.unpackedSize);
    } catch (const FileError&) {
        peak = std::max(peak, HeapInUse());
    }
    Check(peak - before <= kExpansionHeapBound);
}

// Every member that expands cleanly; the count of those that did not.
std::vector<Member> ReadMembers(std::span<const std::uint8_t> archive, int& refused) {
    const ArchiveDirectory directory = ReadArchiveDirectory(archive, "fuzz");
    std::vector<Member> members;
    for (const auto& entry : directory.entries) {
        (void)EscapeControlCharacters(entry.storedName);
        CheckBoundedExpansion(archive, directory, entry);
        try {
            auto bytes = ExtractMember(archive, directory, entry, "fuzz");
            Check(bytes.size() == entry.unpackedSize);
            members.push_back({entry.storedName, std::move(bytes)});
        } catch (const FileError&) {
            ++refused;
        }
    }
    return members;
}

void CheckRoundTrip(const std::vector<Member>& members, bool compress) {
    std::vector<ArchiveMemberData> data;
    for (const auto& m : members) data.push_back({m.name, m.bytes});
    const auto rewritten = BuildArchive(data, compress);
    int refused = 0;
    Check(ReadMembers(rewritten, refused) == members);
    Check(refused == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<Member> members;
    try {
        int refused = 0;
        members = ReadMembers(std::span(data, size), refused);
    } catch (const FileError&) {
        return 0;
    }
    CheckRoundTrip(members, true);
    CheckRoundTrip(members, false);
    return 0;
}
