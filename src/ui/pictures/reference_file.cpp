#include "ui/pictures/reference_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include "formats/file_io.h"

namespace picoran {

namespace {

// A compressed picture of a hundred million pixels stays well within this.
constexpr std::size_t kLargestReferenceFile = 256u << 20;
// What the decoder may allocate: a picture of the largest size at 4 bytes a
// pixel, decoded before it is reduced where its format cannot decode reduced.
constexpr int kReferenceDecodeMegabytes = 400;
// Where the header is looked for before the file is read whole.
constexpr std::size_t kReferenceHeaderBytes = 64 * 1024;

const char* const kReferenceWhat = QT_TRANSLATE_NOOP("FileError", "下絵の画像");

[[noreturn]] void RefuseReference(const std::filesystem::path& path, FileErrorKind kind,
                                  const QString& why) {
    throw FileError(kind, DescribeFileProblem(path, why.toStdString()));
}

// The size the bytes' header states; nothing where it tells none.
QSize ReferenceStatedSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

void CheckReferenceSize(const std::filesystem::path& path, QSize stated) {
    if (stated.isValid() &&
        static_cast<long long>(stated.width()) * stated.height() > kLargestReferencePixels)
        RefuseReference(path, FileErrorKind::TooLarge,
                        QCoreApplication::translate(
                            "FileError", "%1 x %2 ピクセルの画像は大きすぎます (1億ピクセルまで)")
                            .arg(stated.width())
                            .arg(stated.height()));
}

QByteArray ReferenceBytes(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

}  // namespace

QImage ReadReferencePicture(const std::filesystem::path& path) {
    InputFile file(path);
    // A hostile header is refused before the rest of the file is read.
    CheckReferenceSize(path,
                       ReferenceStatedSize(ReferenceBytes(file.ReadUpTo(kReferenceHeaderBytes))));
    if (file.ReadUpTo(kLargestReferenceFile + 1).size() > kLargestReferenceFile)
        ThrowTooLarge(path, kLargestReferenceFile, kReferenceWhat);
    QBuffer buffer;
    buffer.setData(ReferenceBytes(file.TakeBytes()));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kReferenceDecodeMegabytes);
    const QSize stated = reader.size();
    CheckReferenceSize(path, stated);
    if (stated.isValid() && (stated.width() > kReferenceSide || stated.height() > kReferenceSide))
        reader.setScaledSize(
            stated.scaled(kReferenceSide, kReferenceSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    QImage picture = reader.read();
    if (picture.isNull()) RefuseReference(path, FileErrorKind::Malformed, reader.errorString());
    // A picture whose header told no size is reduced once decoded.
    if (picture.width() > kReferenceSide || picture.height() > kReferenceSide)
        picture = picture.scaled(kReferenceSide, kReferenceSide, Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace picoran
