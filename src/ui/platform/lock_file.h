// What stands at the path of one of the editor's locks, judged before a
// QLockFile is given it. QLockFile opens what it finds there to read who holds
// it: a FIFO blocks it for good, and an empty file, a folder, a link or the
// number of a process that holds nothing reads as held forever. Here a lock
// counts as held only while a running program holds it open and locked, as
// every QLockFile of a running program does.
#pragma once

#include <QString>

namespace picoran {

// Whether a running program holds the regular file at `path` open and locked:
// a QLockFile's file, or a temporary file being written. Asks without
// blocking, and never through a link; false for anything else.
bool IsHeldByARunningProgram(const QString& path);

// Makes way for a QLockFile at `lockPath`. What stands there and no running
// program holds is taken away, so that the lock is taken over and never
// written through: a file, a link (also to nothing), a FIFO, a device; a
// folder with something in it is renamed aside. Returns false while a running
// program holds it, or while a lock file is still being written (empty and
// made within the last second).
bool ClearUnheldLock(const QString& lockPath);

}  // namespace picoran
