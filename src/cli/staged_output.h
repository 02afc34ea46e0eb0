// Files that a command writes into one folder all together or not at all.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "formats/file_io.h"

namespace picoran::cli {

// Each file is written beside its target first; only when every one is complete
// do they replace their targets. Until then a failure, or the end of the
// object, removes the temporary files and the folders that this run created.
class StagedOutput {
  public:
    // Creates the folder and its missing parents. Throws FileError(CannotWrite).
    explicit StagedOutput(const std::filesystem::path& folder);
    ~StagedOutput();
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    // A file of the folder, to be written and finished now (OutputFile).
    OutputFile& Add(const std::filesystem::path& name);
    // Replaces the targets in order, telling each. A failure throws
    // FileError(CannotWrite) naming the file and how many were written before it.
    void Commit(const std::function<void(const std::filesystem::path&)>& written = {});

  private:
    void RemoveCreatedFolders();

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> createdFolders_;  // outermost first
    std::vector<std::unique_ptr<OutputFile>> files_;
};

}  // namespace picoran::cli
