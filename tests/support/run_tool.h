// Runs the built picoran-tool and captures its exit status and output.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace picoran::test {

struct ToolResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

#ifdef _WIN32

// A UTF-8 argument in double quotes for the command line of cmd.exe.
inline std::wstring QuoteWide(const std::string& utf8) {
    const std::u8string text(utf8.begin(), utf8.end());
    return L"\"" + std::filesystem::path(text).native() + L"\"";
}

// The tool through cmd.exe, with UTF-16 arguments so that every name arrives
// whole; its text output has Windows line ends, which the results drop.
inline ToolResult RunTool(const std::vector<std::string>& args,
                          const std::filesystem::path& scratch) {
    const auto out = scratch / "stdout.txt";
    const auto err = scratch / "stderr.txt";
    std::wstring command = L"\"" + QuoteWide(PICORAN_TOOL);
    for (const auto& a : args) command += L" " + QuoteWide(a);
    command += L" >\"" + out.native() + L"\" 2>\"" + err.native() + L"\"\"";
    ToolResult result;
    result.status = _wsystem(command.c_str());
    for (auto [file, text] : {std::pair{out, &result.out}, std::pair{err, &result.err}}) {
        *text = Slurp(file);
        std::erase(*text, '\r');
        std::filesystem::remove(file);
    }
    return result;
}

#else

// `scratch` receives the captured output files. `shellPrefix` goes before the
// command in the shell: a limit ("ulimit -v 32768;") or a pipe ("cat f |").
inline ToolResult RunTool(const std::vector<std::string>& args,
                          const std::filesystem::path& scratch,
                          const std::string& shellPrefix = {}) {
    std::string command = shellPrefix + Quote(PICORAN_TOOL);
    for (const auto& a : args) command += " " + Quote(a);
    const auto out = scratch / "stdout.txt";
    const auto err = scratch / "stderr.txt";
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int raw = std::system(command.c_str());
    ToolResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = Slurp(out);
    result.err = Slurp(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

#endif

}  // namespace picoran::test
