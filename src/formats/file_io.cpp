#include "formats/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace picoran {

namespace fs = std::filesystem;

namespace {

std::string Describe(const fs::path& path, const std::string& reason) {
    return path.string() + ": " + reason;
}

std::string SystemReason(int error) { return std::strerror(error); }

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// A fresh file beside the target that nobody else can have opened.
FilePtr CreateTemporaryBeside(const fs::path& target, fs::path& tempPath) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    int lastError = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        tempPath = target;
        tempPath += suffix;
        errno = 0;
        if (std::FILE* f = std::fopen(tempPath.string().c_str(), "wbx")) return FilePtr(f);
        lastError = errno;
        if (lastError != EEXIST) break;
    }
    throw FileError(FileErrorKind::CannotWrite, Describe(target, SystemReason(lastError)));
}

}  // namespace

std::vector<std::uint8_t> ReadFilePrefix(const fs::path& path, std::size_t maxBytes) {
    errno = 0;
    FilePtr file(std::fopen(path.string().c_str(), "rb"));
    if (!file) throw FileError(FileErrorKind::CannotOpen, Describe(path, SystemReason(errno)));
    std::vector<std::uint8_t> bytes(maxBytes);
    const std::size_t got = std::fread(bytes.data(), 1, maxBytes, file.get());
    if (std::ferror(file.get()))
        throw FileError(FileErrorKind::CannotOpen, Describe(path, SystemReason(errno)));
    bytes.resize(got);
    return bytes;
}

void ThrowTooShort(const fs::path& path, std::size_t need, std::size_t have) {
    throw FileError(
        FileErrorKind::TooShort,
        Describe(path, "ファイルの終わりを越えて読み込もうとしました (" + std::to_string(need) +
                           " バイト必要、" + std::to_string(have) + " バイトしかありません)"));
}

std::vector<std::uint8_t> ReadFileExactly(const fs::path& path, std::size_t size) {
    auto bytes = ReadFilePrefix(path, size);
    if (bytes.size() < size) ThrowTooShort(path, size, bytes.size());
    return bytes;
}

void WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    if (fs::is_directory(path, ec))
        throw FileError(FileErrorKind::CannotWrite, Describe(path, SystemReason(EISDIR)));

    fs::path tempPath;
    FilePtr file = CreateTemporaryBeside(path, tempPath);
    auto fail = [&](int error) {
        file.reset();
        std::error_code ignored;
        fs::remove(tempPath, ignored);
        throw FileError(FileErrorKind::CannotWrite, Describe(path, SystemReason(error)));
    };

    errno = 0;
    // An empty span may have no data pointer, which fwrite must not be given.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        fail(errno);
    if (std::fflush(file.get()) != 0) fail(errno);
#ifndef _WIN32
    if (::fsync(fileno(file.get())) != 0 && errno != EINVAL) fail(errno);
#endif
    if (std::fclose(file.release()) != 0) fail(errno);

    // An existing file keeps its permissions.
    const auto status = fs::status(path, ec);
    if (!ec && fs::exists(status)) fs::permissions(tempPath, status.permissions(), ec);

    fs::rename(tempPath, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tempPath, ignored);
        throw FileError(FileErrorKind::CannotWrite, Describe(path, ec.message()));
    }
}

}  // namespace picoran
