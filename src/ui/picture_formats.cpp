/*
 * Tells which pictures Qt's image readers can take, by file name and as a dialog filter, and
 * decodes one from clipboard or drop data.
 */
#include "ui/picture_formats.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QStringList>

#include "ui/rgb_picture.h"

namespace picoran {

namespace {

// "*.bmp;*.gif;..." in the reader's order, which is alphabetical.
QString PicturePatterns() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    // Comes after the lower-casing, which can make two format names equal.
    patterns.removeDuplicates();
    return patterns.join(QLatin1Char(';'));
}

}  // namespace

bool IsPictureFileName(const QString& fileName) {
    // Only what follows the last dot counts, and lower-casing lets "photo.PNG" match the reader's
    // "png".
    const QByteArray extension = QFileInfo(fileName).suffix().toLower().toLatin1();
    return !extension.isEmpty() && QImageReader::supportedImageFormats().contains(extension);
}

QString PictureFileFilter() {
    const QString patterns = PicturePatterns();
    // Labels and patterns alternate between the bars; the first patterns appear twice, once to be
    // read and once to filter.
    return QStringLiteral("画像ファイル (") + patterns + QStringLiteral(")|") + patterns +
           QStringLiteral("|ビットマップ (*.bmp)|*.bmp");
}

QImage PictureFromMimeData(const QMimeData* data) {
    if (!data) return {};
    QImage picture;
    if (data->hasImage()) picture = qvariant_cast<QImage>(data->imageData());
    // Data in a picture format that the platform did not decode itself.
    for (const QString& format : data->formats()) {
        // A failed load leaves the picture null, so the next format gets its turn; the first
        // success ends the search.
        if (!picture.isNull()) break;
        if (format.startsWith(QLatin1String("image/"))) picture.loadFromData(data->data(format));
    }
    return picture.isNull() ? picture : ToRgbPicture(picture);
}

}  // namespace picoran
