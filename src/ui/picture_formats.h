// The pictures the bitmap conversion takes: every format Qt reads, known by a
// file's extension, offered by the open dialog's filter, and decoded from the
// data of the clipboard or of a drop.
#pragma once

#include <QImage>
#include <QString>

class QMimeData;

namespace picoran {

// Whether the file's extension is that of a picture format Qt reads.
bool IsPictureFileName(const QString& fileName);

// The open dialog's filter: all picture formats first, then bitmaps alone.
QString PictureFileFilter();

// The picture that the data carries, in whatever picture format, as RGB32;
// a null image when it carries none.
QImage PictureFromMimeData(const QMimeData* data);

}  // namespace picoran
