// Any bytes as an archive, read the way unpack reads one: the directory, then
// every member expanded to its stated size, or a clean refusal. The members
// read back, written into a new archive (compressed as the original was, and
// the other way), read back as the same names and bytes in the same order.
#include <string>
#include <vector>

#include "formats/archive.h"
#include "formats/file_io.h"

namespace {

using namespace picoran;

struct Member {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool operator==(const Member&) const = default;
};

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// Every member that expands cleanly; the count of those that did not.
std::vector<Member> ReadMembers(std::span<const std::uint8_t> archive, int& refused) {
    const ArchiveDirectory directory = ReadArchiveDirectory(archive, "fuzz");
    std::vector<Member> members;
    for (const auto& entry : directory.entries) {
        (void)PrintableStoredName(entry.storedName);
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
