#include "cli/cp932.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>

#include <cerrno>
#include <memory>
#endif

namespace picoran::cli {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
}  // namespace

#ifdef _WIN32

namespace {
constexpr UINT kCodePage932 = 932;

// A lead byte of a two-byte character in code page 932.
bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
}  // namespace

// The system's own table, one character at a time, so that an invalid one
// costs only its first byte, as in the conversion elsewhere.
std::string Cp932ToUtf8(std::string_view bytes) {
    std::string out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const bool pair =
            IsLeadByte(static_cast<unsigned char>(bytes[at])) && at + 1 < bytes.size();
        const int length = pair ? 2 : 1;
        wchar_t wide[2];
        const int units = MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, bytes.data() + at,
                                              length, wide, 2);
        char utf8[8];
        const int size = units > 0 ? WideCharToMultiByte(CP_UTF8, 0, wide, units, utf8, sizeof utf8,
                                                         nullptr, nullptr)
                                   : 0;
        if (size > 0) {
            out.append(utf8, static_cast<std::size_t>(size));
            at += static_cast<std::size_t>(length);
        } else {
            out += kReplacement;
            ++at;
        }
    }
    return out;
}

#else

namespace {
struct IconvCloser {
    void operator()(iconv_t cd) const { iconv_close(cd); }
};
}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(bytes);
    std::unique_ptr<void, IconvCloser> guard(cd);

    std::string out;
    std::string input(bytes);
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // An invalid or cut-off sequence: replace one byte and go on.
            out += kReplacement;
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

#endif

}  // namespace picoran::cli
