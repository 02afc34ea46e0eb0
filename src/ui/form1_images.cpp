// The hidden image output: the clean picture of every stage in use, as one BMP
// per stage in the current folder, named after the theme.
#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <filesystem>

#include "formats/file_io.h"
#include "render/bmp_writer.h"
#include "render/picture_name.h"
#include "ui/form1.h"
#include "ui/rgb_picture.h"
#include "ui/spin_edit.h"

namespace picoran {

namespace {

QString ThemeText(const TNameField& field) {
    const QByteArray bytes = QByteArray::fromStdString(ReadName(field));
    QStringDecoder decoder("windows-31j");
    if (!decoder.isValid()) return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

}  // namespace

void TForm1::N8Click() {
    // The header's stage count and theme name, as last stored there.
    const int lastStage = ClampedLastStage(FDocument);
    const std::string theme = ThemeText(FDocument.ThemeName).toStdString();
    const QDir folder = QDir::current();
    for (int number = 1; number <= lastStage + 1; ++number) {
        SpinEdit1->setValue(number);  // selects and draws the stage when it changes
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const QString name = QString::fromStdString(render::StagePictureFileName(theme, number));
        const QString path = folder.absoluteFilePath(name);
        WriteFileAtomic(std::filesystem::path(path.toStdU16String()),
                        render::EncodeBmp(ToRgbImage(FStageBitmap)));
    }
}

}  // namespace picoran
