/*
 * Reads the bytes of one MIME format from the system clipboard, or replaces its content with such
 * bytes and a picture. Everything goes into a single QMimeData, because each setMimeData call
 * discards what the clipboard held before.
 */
#include "ui/platform/editor_clipboard.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>

namespace picoran {

QByteArray ClipboardBytes(const char* mimeType) {
    const QClipboard* clipboard = QApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data) return {};
    return data->data(QLatin1String(mimeType));
}

void PutOnClipboard(const char* mimeType, const QByteArray& bytes, const QImage& picture) {
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard) return;
    auto* data = new QMimeData;
    data->setData(QLatin1String(mimeType), bytes);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(picture);
    // The clipboard takes ownership of the data here, so it is not deleted.
    clipboard->setMimeData(data);
}

}  // namespace picoran
