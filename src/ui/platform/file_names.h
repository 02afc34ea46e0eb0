// File names as the file commands handle them: the file system's path of a
// chosen name, its folder, a changed extension, and a name joined to a folder.
#pragma once

#include <QString>
#include <filesystem>

namespace picoran {

std::filesystem::path LocalPath(const QString& name);
// The path as the windows and dialogs take it, also one whose name is not
// valid text.
QString PathText(const std::filesystem::path& path);

// The absolute folder that holds the file.
QString FolderOf(const QString& fileName);

// The name with its last extension replaced by `extension` (with its dot), or
// with `extension` added when it has none.
QString WithExtension(const QString& fileName, const QString& extension);

// The folder and the name joined by exactly one separator.
QString JoinPath(const QString& folder, const QString& name);

}  // namespace picoran
