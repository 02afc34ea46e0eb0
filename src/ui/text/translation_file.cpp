#include "ui/text/translation_file.h"

#include <QFileInfo>
#include <QHash>
#include <QTranslator>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "formats/file_io.h"
#include "ui/platform/file_names.h"

namespace picoran {

namespace {

// Qt's compiled translations (.qm): a signature, then sections, each a tag
// byte and a big-endian 32-bit length before its bytes.
constexpr unsigned char kSignature[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                          0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
constexpr unsigned char kDependenciesTag = 0x96;
constexpr qsizetype kSectionHead = 5;
// Far more than any translation of the editor or of Qt's base texts.
constexpr std::size_t kMostTranslationBytes = 16 << 20;

// The bytes each translator reads its texts from, for as long as it does.
QHash<const QTranslator*, QByteArray>& HeldBytes() {
    static QHash<const QTranslator*, QByteArray> held;
    return held;
}

}  // namespace

bool IsSelfContainedTranslation(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (bytes.size() < qsizetype(sizeof kSignature) ||
        !std::equal(std::begin(kSignature), std::end(kSignature), data))
        return false;
    qsizetype at = sizeof kSignature;
    while (at < bytes.size()) {
        if (bytes.size() - at < kSectionHead || data[at] == kDependenciesTag) return false;
        const std::uint32_t length = std::uint32_t{data[at + 1]} << 24 |
                                     std::uint32_t{data[at + 2]} << 16 |
                                     std::uint32_t{data[at + 3]} << 8 | data[at + 4];
        at += kSectionHead;
        if (length > std::uint64_t(bytes.size() - at)) return false;
        at += qsizetype(length);
    }
    return true;
}

bool LoadTranslationFile(QTranslator* translator, const QString& path) {
    QByteArray bytes;
    try {
        const std::vector<std::uint8_t> read =
            ReadFileWithin(LocalPath(path), kMostTranslationBytes, "translation");
        bytes = QByteArray(reinterpret_cast<const char*>(read.data()), qsizetype(read.size()));
    } catch (const FileError&) {
        return false;
    }
    if (!IsSelfContainedTranslation(bytes) ||
        !translator->load(reinterpret_cast<const uchar*>(bytes.constData()), int(bytes.size()),
                          QFileInfo(path).absolutePath())) {
        (void)translator->load(nullptr, 0);  // emptied: it reads no earlier file's bytes
        HeldBytes().remove(translator);
        return false;
    }
    HeldBytes().insert(translator, bytes);  // the same buffer: QByteArray shares it
    return true;
}

}  // namespace picoran
