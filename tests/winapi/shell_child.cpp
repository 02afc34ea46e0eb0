// A program for the shell launcher's tests: after a short pause, so that a
// caller that does not wait would be seen, it writes its process id and then
// its arguments, one a line, to "started.txt" in its working folder.
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char** argv) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    {
        std::ofstream out("started.part", std::ios::binary);
        out << GetCurrentProcessId() << '\n';
        for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
    }
    // Whole or not at all, for a reader that looks while it is written.
    std::filesystem::rename("started.part", "started.txt");
    return 0;
}
