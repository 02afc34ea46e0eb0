// The system clipboard in the editor's own formats: the bytes of one format,
// put there with a picture that image programs take.
#pragma once

#include <QByteArray>
#include <QImage>

namespace picoran {

// The clipboard's bytes in the format; empty when it holds none.
QByteArray ClipboardBytes(const char* mimeType);
// Puts the bytes there in the format, with the picture as PNG and in the
// system's own form.
void PutOnClipboard(const char* mimeType, const QByteArray& bytes, const QImage& picture);

}  // namespace picoran
