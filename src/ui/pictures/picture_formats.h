// The pictures the bitmap conversion takes: every format Qt reads, known by a
// file's extension, offered by the open dialog's filter, and decoded from a
// file or from the data of the clipboard or of a drop, only once its header
// states a size within the conversion's limit, and then at a reduced size
// where it is larger than the conversion uses.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <filesystem>

class QMimeData;

namespace picoran {

// A picture file of more bytes is not read whole.
inline constexpr std::size_t kLargestPictureFile = std::size_t(64) << 20;
// A larger picture is decoded at a reduced size that keeps its aspect:
// twice the side the conversion works on, for a smooth reduction after.
inline constexpr int kDecodedPictureSide = 960;

// The message for a picture beyond the limit, with its size, in the language shown.
QString PictureTooLargeMessage(QSize size);

// Whether the file's extension is that of a picture format Qt reads.
bool IsPictureFileName(const QString& fileName);

// The open dialog's filter: all picture formats first, then bitmaps alone.
QString PictureFileFilter();

enum class PictureProblem {
    None,
    Missing,     // no picture at all (the clipboard holds text)
    TooLarge,    // more pixels than the conversion takes
    Unreadable,  // damaged or in no format Qt reads
};

// A picture as the bitmap conversion takes it. Of a refused picture nothing
// is kept but why.
struct DecodedPicture {
    QImage picture;  // ARGB32 when the problem is None, otherwise null
    PictureProblem problem = PictureProblem::Missing;
    QString reason;  // what the decoder said of an unreadable picture
    QSize size;      // the picture's own size, also of one too large
};

// The picture in the bytes, in whatever format they carry.
DecodedPicture DecodePicture(const QByteArray& bytes);
// A picture that arrived decoded, held to the same rules.
DecodedPicture CheckedPicture(const QImage& picture);
// The picture file read once through the programs' one way in. A file of more
// than kLargestPictureFile bytes is refused (as TooLarge when its header tells
// a larger size, otherwise by FileError). Throws FileError.
DecodedPicture ReadPictureFile(const std::filesystem::path& path);

// Whether the data carries a picture, without decoding it.
bool HasPicture(const QMimeData* data);
// The picture that the data carries, in whatever picture format; Missing when
// it carries none.
DecodedPicture PictureFromMimeData(const QMimeData* data);

}  // namespace picoran
