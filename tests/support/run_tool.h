// Runs the built picoran-tool and captures its exit status and output.
#pragma once

#include <sys/wait.h>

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

}  // namespace picoran::test
