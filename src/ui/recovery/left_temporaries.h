// Temporary files that a save left behind when its editor was killed in the
// middle of it: files of the temporary names that every save writes beside
// its target, in the folders given, that are the user's own regular files, no
// running program holds (a program writing one holds it locked) and were last
// written before this editor started.
//
// One that holds a whole work file is the work the user asked to save, which
// may be newer than the killed editor's recovery copy and is nowhere else: it
// becomes a recovery copy of a new document (the file it was meant to replace
// is not known), offered at start like every copy, and the user decides. The
// others hold nothing that is not elsewhere (the settings, stage files,
// pictures and themes are written again from the document or the editor; a
// work file cut short cannot be read) and are removed, so that none stays
// hidden for ever.
#pragma once

#include <QStringList>

#include "ui/recovery/recovery_store.h"

namespace picoran {

struct LeftTemporaries {
    int offered = 0;  // made into recovery copies in the store's folder
    int removed = 0;
};

LeftTemporaries TakeInLeftTemporaries(const QStringList& folders, const RecoveryStore& store);

}  // namespace picoran
