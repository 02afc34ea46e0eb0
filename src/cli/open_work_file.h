// Opening a work file as the editor does, for the commands that read one.
#pragma once

#include <filesystem>

#include "model/document.h"

namespace picoran::cli {

// A fresh document with the work file opened over it. Throws FileError.
TStageDocument OpenWorkFile(const std::filesystem::path& path);

// The header as the editor's save prepares it: the names as loaded and the
// stage count limited to 0..15.
void FillHeaderAsLoaded(TStageDocument& doc);

}  // namespace picoran::cli
