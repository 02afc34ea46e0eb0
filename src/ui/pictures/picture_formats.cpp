#include "ui/pictures/picture_formats.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QStringList>
#include <algorithm>

#include "formats/file_io.h"
#include "model/picture_conversion.h"
#include "ui/pictures/rgb_picture.h"

namespace picoran {

namespace {

// What a decoder may allocate for a picture whose header tells no size: a
// large photograph, far less than a hostile file asks.
constexpr int kDecodeLimitMegabytes = 64;
constexpr qint64 kMegabyte = 1 << 20;
// Where the header of a file too large to read whole is looked for.
constexpr std::size_t kHeaderBytes = 64 * 1024;

// "*.bmp;*.gif;..." in the reader's order, which is alphabetical.
QString PicturePatterns() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    patterns.removeDuplicates();
    return patterns.join(QLatin1Char(';'));
}

// A reader of the bytes, which it shares.
class ByteReader {
  public:
    explicit ByteReader(const QByteArray& bytes) {
        buffer_.setData(bytes);
        buffer_.open(QIODevice::ReadOnly);
        reader_.setDevice(&buffer_);
        reader_.setAllocationLimit(kDecodeLimitMegabytes);
    }
    QImageReader& Reader() { return reader_; }
    // The size the header states; invalid when it states none.
    QSize Stated() { return reader_.size(); }
    // Whether the header states a size beyond the limit.
    bool StatesTooLarge() {
        const QSize stated = Stated();
        return stated.isValid() && !WithinPictureLimit(stated.width(), stated.height());
    }
    // A picture of a stated size may take what its pixels need, and a large
    // one is decoded reduced (a JPEG by its decoder, at a fraction of the work).
    void PrepareFor(QSize stated) {
        const qint64 bytes = qint64(stated.width()) * stated.height() * 4;
        reader_.setAllocationLimit(
            int(std::max<qint64>(kDecodeLimitMegabytes, bytes / kMegabyte + 1)));
        if (std::max(stated.width(), stated.height()) > kDecodedPictureSide)
            reader_.setScaledSize(
                stated.scaled(kDecodedPictureSide, kDecodedPictureSide, Qt::KeepAspectRatio));
    }

  private:
    QBuffer buffer_;
    QImageReader reader_;
};

QByteArray ToByteArray(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

}  // namespace

bool IsPictureFileName(const QString& fileName) {
    const QByteArray extension = QFileInfo(fileName).suffix().toLower().toLatin1();
    return !extension.isEmpty() && QImageReader::supportedImageFormats().contains(extension);
}

QString PictureFileFilter() {
    const QString patterns = PicturePatterns();
    return QCoreApplication::translate("PictureFormats",
                                       "画像ファイル (%1)|%1|ビットマップ (*.bmp)|*.bmp")
        .arg(patterns);
}

QString PictureTooLargeMessage(QSize size) {
    return QCoreApplication::translate("PictureFormats",
                                       "画像が大きすぎます（%1 x %2 ピクセル）。\n"
                                       "変換できるのは1億ピクセルまでの画像です。")
        .arg(size.width())
        .arg(size.height());
}

DecodedPicture DecodePicture(const QByteArray& bytes) {
    ByteReader bytesRead(bytes);
    const QSize stated = bytesRead.Stated();
    if (bytesRead.StatesTooLarge()) return {{}, PictureProblem::TooLarge, {}, stated};
    if (stated.isValid()) bytesRead.PrepareFor(stated);
    const QImage picture = bytesRead.Reader().read();
    if (picture.isNull())
        return {{}, PictureProblem::Unreadable, bytesRead.Reader().errorString(), stated};
    DecodedPicture decoded = CheckedPicture(picture);
    if (stated.isValid()) decoded.size = stated;
    return decoded;
}

DecodedPicture CheckedPicture(const QImage& picture) {
    if (picture.isNull()) return {{}, PictureProblem::Missing, {}, {}};
    if (!WithinPictureLimit(picture.width(), picture.height()))
        return {{}, PictureProblem::TooLarge, {}, picture.size()};
    const QImage reduced = std::max(picture.width(), picture.height()) > kDecodedPictureSide
                               ? picture.scaled(kDecodedPictureSide, kDecodedPictureSide,
                                                Qt::KeepAspectRatio, Qt::SmoothTransformation)
                               : picture;
    return {
        reduced.convertToFormat(QImage::Format_ARGB32), PictureProblem::None, {}, picture.size()};
}

DecodedPicture ReadPictureFile(const std::filesystem::path& path) {
    static const std::string kWhat = QT_TRANSLATE_NOOP("FileError", "画像ファイル");
    InputFile file(path);
    if (file.StatedSize() > kLargestPictureFile) {
        // A large photograph is told as one that does not fit, as a small one is.
        ByteReader header(ToByteArray(file.ReadUpTo(kHeaderBytes)));
        if (header.StatesTooLarge()) return {{}, PictureProblem::TooLarge, {}, header.Stated()};
        ThrowTooLarge(path, kLargestPictureFile, kWhat);
    }
    if (file.ReadUpTo(kLargestPictureFile + 1).size() > kLargestPictureFile)
        ThrowTooLarge(path, kLargestPictureFile, kWhat);
    const DecodedPicture decoded = DecodePicture(ToByteArray(file.TakeBytes()));
    if (decoded.problem == PictureProblem::Unreadable)
        throw FileError(FileErrorKind::Malformed,
                        DescribeFileProblem(path, decoded.reason.toStdString()));
    return decoded;
}

bool HasPicture(const QMimeData* data) {
    if (!data) return false;
    if (data->hasImage()) return true;
    for (const QString& format : data->formats())
        if (format.startsWith(QLatin1String("image/"))) return true;
    return false;
}

DecodedPicture PictureFromMimeData(const QMimeData* data) {
    if (!data) return {{}, PictureProblem::Missing, {}, {}};
    // The bytes of a picture format first, whose header tells the size before
    // anything is decoded; what the platform decodes itself comes last.
    for (const QString& format : data->formats()) {
        if (!format.startsWith(QLatin1String("image/"))) continue;
        const DecodedPicture decoded = DecodePicture(data->data(format));
        if (decoded.problem != PictureProblem::Unreadable) return decoded;
    }
    if (data->hasImage()) return CheckedPicture(qvariant_cast<QImage>(data->imageData()));
    return {{}, PictureProblem::Missing, {}, {}};
}

}  // namespace picoran
