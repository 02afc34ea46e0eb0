#include "winapi/shell_execute.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace picoran::winapi {
namespace {

using test::TempDir;

std::string Slurp(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = test::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

std::wstring ChildProgram() { return std::filesystem::path(SHELL_CHILD).make_preferred().native(); }

// Waits until the program has ended and left its file; it may have ended
// before its id is looked up.
void WaitForEnd(std::uint32_t id, const std::filesystem::path& file) {
    if (const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id)) {
        WaitForSingleObject(process, 30000);
        CloseHandle(process);
    }
    for (int tries = 0; tries < 300 && !std::filesystem::exists(file); ++tries) Sleep(100);
}

// A program runs in the given folder with its parameters as one command line;
// with wait the call returns only after the program has ended, calling back
// meanwhile, and tells the id of the process that ran.
TEST(ShellExecute, RunsAProgramInItsFolderAndWaitsForItsEnd) {
    TempDir dir;
    int calls = 0;
    const ShellRequest request{ChildProgram(), L"one \"two words\"", L"open", dir.path().native(),
                               SW_HIDE};
    const ShellResult result = ExecuteThroughShell(request, true, [&] { ++calls; });
    ASSERT_TRUE(result.handedOver);
    ASSERT_NE(result.processId, 0u);
    EXPECT_EQ(Slurp(dir / "started.txt"), std::to_string(result.processId) + "\none\ntwo words\n");
    EXPECT_GT(calls, 0);
}

// Without wait the call returns while the program still runs.
TEST(ShellExecute, StartsAProgramWithoutWaiting) {
    TempDir dir;
    int calls = 0;
    const ShellRequest request{ChildProgram(), L"", L"", dir.path().native(), SW_HIDE};
    const std::uint32_t id = ExecuteThroughShell(request, false, [&] { ++calls; }).processId;
    ASSERT_NE(id, 0u);
    EXPECT_EQ(calls, 0);
    WaitForEnd(id, dir / "started.txt");
    EXPECT_EQ(Slurp(dir / "started.txt"), std::to_string(id) + "\n");
}

// A document runs in the program the shell associates with its type: a batch
// file in the command processor, which is the process whose id is told.
TEST(ShellExecute, OpensADocumentInItsProgram) {
    TempDir dir;
    std::ofstream(dir / "note.cmd") << "@echo opened> opened.txt\r\n";
    const ShellRequest request{(dir / "note.cmd").native(), L"", L"open", dir.path().native(),
                               SW_HIDE};
    ASSERT_TRUE(ExecuteThroughShell(request, true, {}).handedOver);
    EXPECT_EQ(Slurp(dir / "opened.txt"), "opened\r\n");
}

// Quiet, so that no message box of the shell's waits for a click on a desktop.
TEST(ShellExecute, StartsNothingForAFileThatDoesNotExist) {
    TempDir dir;
    for (const wchar_t* verb : {L"open", L""}) {
        ShellRequest request{(dir / "none.exe").native(), L"", verb, dir.path().native(), SW_HIDE};
        request.quiet = true;
        const ShellResult result = ExecuteThroughShell(request, true, {});
        EXPECT_FALSE(result.handedOver);
        EXPECT_EQ(result.processId, 0u);
    }
}

}  // namespace
}  // namespace picoran::winapi
