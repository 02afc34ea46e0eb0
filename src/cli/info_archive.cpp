/*
 * Prints an archive's directory and totals to standard output while expanding each member as a
 * test. The sizes come from the directory, so a damaged member still gets its line and counts in
 * the totals. Its error goes to standard error and turns the exit status into a failure without
 * ending the listing.
 */
#include "cli/info_archive.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "cli/command.h"
#include "formats/archive.h"
#include "formats/display_text.h"
#include "formats/file_io.h"
#include "formats/theme_file.h"

namespace picoran::cli {

namespace {

std::string Percent(std::uint64_t part, std::uint64_t whole) {
    // Empty members have no ratio to show, and dividing by zero is avoided; 250 of 1000 gives
    // "25.0%".
    if (whole == 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%",
                  100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return text;
}

}  // namespace

int InfoArchive(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path) {
    const ArchiveDirectory directory = ReadArchiveDirectory(bytes, path);
    const bool theme =
        directory.entries.size() == 1 && directory.entries[0].storedName == kThemeMemberName;
    std::cout << "kind: " << (theme ? "theme file" : "archive") << "\n"
              << "compressed: " << (directory.compressed ? "yes" : "no") << "\n"
              << "members: " << directory.entries.size() << "\n";
    int status = kExitOk;
    std::uint64_t stored = 0, unpacked = 0;
    for (const auto& e : directory.entries) {
        std::cout << "  " << EscapeControlCharacters(e.storedName) << ": " << e.unpackedSize
                  << " -> " << e.storedSize << " bytes (" << Percent(e.storedSize, e.unpackedSize)
                  << ")";
        try {
            // The callback drops every block: only the FileError that a damaged member raises
            // matters here.
            ExtractMemberByBlock(bytes, directory, e, path, [](std::span<const std::uint8_t>) {});
        } catch (const FileError& error) {
            // The member's line is still open on standard output, so the word lands on it.
            std::cout << " damaged";
            std::cerr << error.what() << "\n";
            status = kExitFailure;
        }
        std::cout << "\n";
        stored += e.storedSize;
        unpacked += e.unpackedSize;
    }
    std::cout << "total: " << unpacked << " -> " << stored << " bytes ("
              << Percent(stored, unpacked) << "), file " << bytes.size() << " bytes\n";
    return status;
}

}  // namespace picoran::cli
