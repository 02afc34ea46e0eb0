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

struct ShellResult {
    bool handedOver = false;  // the shell took the request; false when nothing could be started
    // The started process, or 0 when a program that was already running took
    // the document (a browser that opens the page in a window it has).
    std::uint32_t processId = 0;
};

// With wait, returns only after the started process has ended, calling
// `waiting` (when set) between short waits so that the caller's windows stay
// responsive.
ShellResult ExecuteThroughShell(const ShellRequest& request, bool wait,
                                const std::function<void()>& waiting);

}  // namespace picoran::winapi
