/*
 * Takes a file's stamp from what the file system states about it, so that two stamps of one path
 * can be compared. One of two bodies of StampOf is compiled: on Windows device and inode stay 0
 * and size and time alone decide, elsewhere all four fields are filled. A failed query gives no
 * stamp and throws nothing for it.
 */
#include "formats/file_stamp.h"

#ifdef _WIN32
#include <chrono>
#include <system_error>
#else
#include <sys/stat.h>
#endif

namespace picoran {

#ifdef _WIN32
// A save replaces the file by another one, which the time and size tell.
std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    FileStamp stamp;
    stamp.size = size;
    stamp.writtenNanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(written.time_since_epoch()).count();
    return stamp;
}
#else
std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    // Whole seconds are scaled before the fraction is added: 2 s and 5 ns give 2,000,000,005.
    stamp.writtenNanoseconds =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return stamp;
}
#endif

}  // namespace picoran
