// The translation files the editor loads, its own and Qt's: read once, checked,
// and handed to a translator from memory. A damaged file, or one that names
// other files to load with it (Qt's loader would follow such names round a
// loop without end), is refused: the editor's files and Qt's base files name none.
#pragma once

#include <QByteArray>
#include <QString>

class QTranslator;

namespace picoran {

// Whether the bytes are a whole translation file that names no other file:
// its signature, then sections that end exactly where the file ends.
bool IsSelfContainedTranslation(const QByteArray& bytes);

// Loads the file at `path` into the translator, which keeps its bytes. False,
// the translator left empty, for a file that cannot be read, is too large, is
// damaged or names other files.
bool LoadTranslationFile(QTranslator* translator, const QString& path);

}  // namespace picoran
