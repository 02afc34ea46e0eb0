// The subcommands of picoran-tool and how they report failures.
#pragma once

#include <span>
#include <stdexcept>
#include <string>

namespace picoran::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a refused or unreadable file; nothing written
inline constexpr int kExitUsage = 2;

// Wrong arguments: main prints the command's usage and exits with kExitUsage.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A refusal that the tool reports in one line (for example an empty stage in use).
class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using Args = std::span<const std::string>;

struct CliCommand {
    const char* name;
    const char* usage;    // arguments after the command name
    const char* summary;  // one line for the help
    int (*run)(Args args);
};

int RunInfo(Args args);
int RunConvert(Args args);
int RunRender(Args args);
int RunExport(Args args);
int RunPack(Args args);
int RunUnpack(Args args);
int RunImport(Args args);

}  // namespace picoran::cli
