/*
 * Fills the shell's request structure, starts the file and, if asked, waits for the process in
 * short slices.
 */
#include "winapi/shell_execute.h"

// clang-format off
#include <windows.h>  // before shellapi.h, which needs its types
#include <shellapi.h>
// clang-format on

namespace picoran::winapi {

namespace {
constexpr DWORD kWaitSliceMs = 20;  // how long one wait step blocks
}  // namespace

ShellResult ExecuteThroughShell(const ShellRequest& request, bool wait,
                                const std::function<void()>& waiting) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // Asks for the process handle, which both the wait and the process id need.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | (request.quiet ? SEE_MASK_FLAG_NO_UI : 0);
    info.hwnd = static_cast<HWND>(request.window);
    info.lpVerb = request.verb.empty() ? nullptr : request.verb.c_str();
    info.lpFile = request.file.c_str();
    info.lpParameters = request.parameters.empty() ? nullptr : request.parameters.c_str();
    info.lpDirectory = request.directory.empty() ? nullptr : request.directory.c_str();
    info.nShow = request.showCmd;
    if (!ShellExecuteExW(&info)) return {};
    // The shell succeeded but gave no process, so there is nothing to wait for or close.
    if (!info.hProcess) return {true, 0};
    if (wait) {
        // Each 20 ms timeout runs the callback; any other result, a failed wait included, ends the
        // loop.
        while (WaitForSingleObject(info.hProcess, kWaitSliceMs) == WAIT_TIMEOUT)
            if (waiting) waiting();
    }
    // The id must be read while the handle is still open.
    const DWORD id = GetProcessId(info.hProcess);
    CloseHandle(info.hProcess);
    return {true, id};
}

}  // namespace picoran::winapi
