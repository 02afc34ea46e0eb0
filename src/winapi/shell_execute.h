// Handing a file to the Windows shell: a program runs with its parameters, a
// document opens in the program associated with it. Free of Qt, so that the
// Windows build of the core and the tool compiles and tests it too.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace picoran::winapi {

struct ShellRequest {
    std::wstring file;        // the document or program, with Windows separators
    std::wstring parameters;  // a program's parameters; empty for a document
    std::wstring verb;        // "open", or empty for the file's default action
    std::wstring directory;   // the working directory
    int showCmd = 0;          // how the started program shows its window (SW_...)
    void* window = nullptr;   // the window (HWND) that owns any message the shell shows
    bool quiet = false;       // the shell shows no message of its own when it fails
};

// The id of the started process, or 0 when nothing could be started. With wait,
// returns only after the process has ended, calling `waiting` (when set)
// between short waits so that the caller's windows stay responsive.
std::uint32_t ExecuteThroughShell(const ShellRequest& request, bool wait,
                                  const std::function<void()>& waiting);

}  // namespace picoran::winapi
