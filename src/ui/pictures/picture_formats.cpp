#include "ui/pictures/picture_formats.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QStringList>

#include "formats/file_io.h"
#include "model/bitmap_match.h"
#include "ui/pictures/rgb_picture.h"

namespace picoran {

namespace {

// What a decoder may allocate for a picture whose header tells no size: far
// more than a stage's 24 x 24 pixels need, far less than a hostile file asks.
constexpr int kDecodeLimitMegabytes = 4;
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
    // Whether the header states a size larger than a stage.
    bool StatesTooLarge() {
        const QSize stated = reader_.size();
        return stated.isValid() && !FitsStage(stated.width(), stated.height());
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

QString PictureTooLargeMessage() {
    return QCoreApplication::translate("PictureFormats", "サイズが24x24以内でありません！");
}

DecodedPicture DecodePicture(const QByteArray& bytes) {
    ByteReader bytesRead(bytes);
    if (bytesRead.StatesTooLarge()) return {{}, PictureProblem::TooLarge, {}};
    const QImage picture = bytesRead.Reader().read();
    if (picture.isNull()) return {{}, PictureProblem::Unreadable, bytesRead.Reader().errorString()};
    return CheckedPicture(picture);
}

DecodedPicture CheckedPicture(const QImage& picture) {
    if (picture.isNull()) return {{}, PictureProblem::Missing, {}};
    if (!FitsStage(picture.width(), picture.height())) return {{}, PictureProblem::TooLarge, {}};
    return {ToRgbPicture(picture), PictureProblem::None, {}};
}

DecodedPicture ReadPictureFile(const std::filesystem::path& path) {
    static const std::string kWhat = QT_TRANSLATE_NOOP("FileError", "画像ファイル");
    InputFile file(path);
    if (file.StatedSize() > kLargestPictureFile) {
        // A large photograph is told as one that does not fit, as a small one is.
        if (ByteReader(ToByteArray(file.ReadUpTo(kHeaderBytes))).StatesTooLarge())
            return {{}, PictureProblem::TooLarge, {}};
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
    if (!data) return {{}, PictureProblem::Missing, {}};
    // The bytes of a picture format first, whose header tells the size before
    // anything is decoded; what the platform decodes itself comes last.
    for (const QString& format : data->formats()) {
        if (!format.startsWith(QLatin1String("image/"))) continue;
        const DecodedPicture decoded = DecodePicture(data->data(format));
        if (decoded.problem != PictureProblem::Unreadable) return decoded;
    }
    if (data->hasImage()) return CheckedPicture(qvariant_cast<QImage>(data->imageData()));
    return {{}, PictureProblem::Missing, {}};
}

}  // namespace picoran
