/*
 * Builds the output folder, hands out files inside it and then commits them in the order they were
 * added. The list of created folders serves as the undo list: it is emptied once a file is in
 * place, after which the destructor leaves the folders alone.
 */
#include "cli/staged_output.h"

#include <string>
#include <system_error>

namespace picoran::cli {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowCannotWrite(const fs::path& path, const std::string& why) {
    throw FileError(FileErrorKind::CannotWrite, DescribeFileProblem(path, why));
}

}  // namespace

StagedOutput::StagedOutput(const fs::path& folder) : folder_(folder) {
    std::vector<fs::path> missing;
    std::error_code ec;
    // Climbs to the nearest existing ancestor; for a/b/c with only a present, the list becomes
    // a/b, a/b/c.
    for (fs::path p = folder; !p.empty() && !fs::exists(fs::symlink_status(p, ec));
         p = p.parent_path()) {
        missing.insert(missing.begin(), p);
        if (p == p.parent_path()) break;
    }
    for (const fs::path& p : missing) {
        if (fs::create_directory(p, ec)) {
            createdFolders_.push_back(p);
        } else if (ec) {
            const std::string why = ec.message();
            // A constructor that throws gets no destructor call, so it cleans up itself.
            RemoveCreatedFolders();
            ThrowCannotWrite(folder, why);
        }
    }
    if (!fs::is_directory(folder, ec)) ThrowCannotWrite(folder, "not a folder");
}

StagedOutput::~StagedOutput() {
    // The files go first, because their temporary files would keep the folders from being empty.
    files_.clear();
    RemoveCreatedFolders();
}

// Only this run's folders go, and only while empty.
void StagedOutput::RemoveCreatedFolders() {
    std::error_code ec;
    for (auto q = createdFolders_.rbegin(); q != createdFolders_.rend(); ++q) fs::remove(*q, ec);
    createdFolders_.clear();
}

OutputFile& StagedOutput::Add(const fs::path& name) {
    // Held by pointer, so the returned reference survives later additions.
    return *files_.emplace_back(std::make_unique<OutputFile>(folder_ / name));
}

void StagedOutput::Commit(const std::function<void(const fs::path&)>& written) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
        try {
            files_[i]->Commit();
        } catch (const FileError& e) {
            // Nothing was replaced yet, so the error needs no count.
            if (i == 0) throw;
            throw FileError(FileErrorKind::CannotWrite, std::string(e.what()) + "; the " +
                                                            std::to_string(i) +
                                                            " files before it were written");
        }
        createdFolders_.clear();  // they hold a file now
        if (written) written(files_[i]->Target());
    }
    createdFolders_.clear();  // also when empty, the folder is the output
}

}  // namespace picoran::cli
