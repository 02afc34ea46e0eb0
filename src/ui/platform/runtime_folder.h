// The folder of the editor's locks of work files, which every editor of the
// user must find alike to see the others: "picoran-editor" in the user's
// runtime folder; where there is none that only the user may use (no
// XDG_RUNTIME_DIR, or one that is missing, another's, open to others or full),
// one private folder per user in the temporary folder, then in the user's
// cache folder. Never the folder the editor was started from.
#pragma once

#include <QString>

namespace picoran {

// The folder, made when missing; empty when none can be had.
QString EditorRuntimeFolder();

}  // namespace picoran
