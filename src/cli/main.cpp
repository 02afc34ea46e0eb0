// picoran-tool: batch work on theme documents without the editor's windows.
#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "formats/display_text.h"
#include "formats/file_io.h"
#include "formats/path_text.h"
#include "formats/temporary_files.h"

namespace {

using namespace picoran::cli;

constexpr std::array kCommands = {
    CliCommand{"info", "FILE", "describe a work, stage or theme file", RunInfo},
    CliCommand{"convert", "IN OUT", "open a work file of any version and save it as version 122",
               RunConvert},
    CliCommand{"render", "WORK OUTDIR [--scale N] [--format png|bmp]",
               "write the picture of each stage in use, as the editor's image output; "
               "'render WORK OUT.png --sheet [--columns N] [--scale N]' writes them all on one "
               "sheet",
               RunRender},
    CliCommand{"export", "WORK OUT.bt2",
               "write the theme file that the game loads, as the editor's theme export", RunExport},
    CliCommand{"pack", "[--store] OUT FILE...",
               "archive files under their names, compressed unless --store", RunPack},
    CliCommand{"unpack", "ARCHIVE OUT",
               "a theme file's stage data as the work file OUT; any other archive into folder OUT",
               RunUnpack},
#if PICORAN_TOOL_IMPORT
    CliCommand{"import",
               "PICTURE OUT [--into WORK] [--stage N] [--size fit|fill|stretch] "
               "[--match original|perceptual] [--dither none|diffusion|ordered] [--empty COLOR]",
               "the work file OUT: WORK (or a new theme) with stage N converted from a PNG or "
               "JPEG picture, as the editor's conversion",
               RunImport},
#endif
};

void PrintHelp(std::ostream& out) {
    out << "usage: picoran-tool COMMAND [ARGS]\n\ncommands:\n";
    for (const auto& c : kCommands) {
        std::string line = std::string("  ") + c.name + " " + c.usage;
        line.resize(std::max<std::size_t>(line.size() + 2, 40), ' ');
        out << line << c.summary << "\n";
    }
    out << "\n'picoran-tool COMMAND --help' describes one command.\n";
}

void PrintUsage(std::ostream& out, const CliCommand& c) {
    out << "usage: picoran-tool " << c.name << " " << c.usage << "\n" << c.summary << "\n";
}

// Every failure is one line: a message meant for a window may hold line breaks.
// Names from the arguments or from files reach the terminal escaped.
std::string TerminalLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return picoran::EscapeControlCharacters(text);
}

int Run(const std::vector<std::string>& args) {
    if (args.empty()) {
        PrintHelp(std::cerr);
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        PrintHelp(std::cout);
        return kExitOk;
    }
    const CliCommand* command = nullptr;
    for (const auto& c : kCommands)
        if (args[0] == c.name) command = &c;
    if (!command) {
        std::cerr << "picoran-tool: unknown command '" << TerminalLine(args[0]) << "'\n";
        PrintHelp(std::cerr);
        return kExitUsage;
    }
    const Args rest(args.begin() + 1, args.end());
    for (const auto& a : rest) {
        if (a == "--help" || a == "-h") {
            PrintUsage(std::cout, *command);
            return kExitOk;
        }
    }
    try {
        for (const auto& a : rest)
            if (a.empty()) throw UsageError("an empty argument names no file");
        return command->run(rest);
    } catch (const UsageError& e) {
        std::cerr << "picoran-tool " << command->name << ": " << TerminalLine(e.what()) << "\n";
        PrintUsage(std::cerr, *command);
        return kExitUsage;
    } catch (const std::exception& e) {
        std::cerr << TerminalLine(e.what()) << "\n";
        return kExitFailure;
    }
}

// Output that did not reach standard output (a full disk, a closed pipe) is a failure.
bool StandardOutputWritten() {
    errno = 0;
    std::cout.flush();
    if (std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout) return true;
    std::cerr << "picoran-tool: standard output: " << (errno ? std::strerror(errno) : "write error")
              << "\n";
    return false;
}

// Pipes, FIFOs and devices are read and written as any Unix tool does, and a
// read-only output is refused, as cp refuses it: no one is there to ask.
int Main(const std::vector<std::string>& args) {
    picoran::SetSpecialFilesAllowed(true);
    picoran::SetReadOnlyFilesKept(true);
    picoran::RemoveTemporaryFilesOnSignals();
    const int status = Run(args);
    return StandardOutputWritten() ? status : kExitFailure;
}

}  // namespace

#ifdef _WIN32
// The arguments arrive as UTF-16 and are handed on as UTF-8, the form of every
// text inside; the console is told to show UTF-8, which is what the tool writes.
int wmain(int argc, wchar_t** argv) {
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(picoran::PathUtf8(argv[i]));
    return Main(args);
}
#else
int main(int argc, char** argv) { return Main(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
