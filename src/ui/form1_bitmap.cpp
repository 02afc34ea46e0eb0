// The bitmap conversion commands: a picture from a file or the clipboard, the
// placement dialog, and the conversion into mini blocks by the model's rules.
#include <QCheckBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <stdexcept>

#include "model/bitmap_match.h"
#include "ui/form1.h"
#include "ui/form3.h"
#include "ui/image_widget.h"
#include "ui/spin_edit.h"

namespace picoran {

namespace {

// Both commands give a picture to the dialog Form3 and then call ImportBitmap, which reads it back
// from there, so the picture must be loaded before that call. ImportBitmap turns away a picture
// that fails FitsStage, sets the two position spins from its size, shows the dialog and then
// passes the pixels, the position and the options left there to ImportPixelGrid. PlacePixelBlock
// does the same for a single pixel and takes its one point setting from the same dialog.
TRgb ToRgb(QRgb pixel) {
    return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
            static_cast<std::uint8_t>(qBlue(pixel))};
}

// The picture's pixels by their red, green and blue, whatever its format.
TPixelGrid ToPixelGrid(const QImage& picture) {
    // With 32 bits a pixel, a scan line can be read as an array of QRgb below. The cast would
    // misread other layouts, such as one byte palette indexes.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    TPixelGrid grid;
    grid.width = rgb.width();
    grid.height = rgb.height();
    grid.pixels.reserve(static_cast<std::size_t>(grid.width) * grid.height);
    for (int y = 0; y < grid.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The pixels go in row by row, so x, y lands at index y * width + x: with a width of 10, x
        // 3 of row 2 is entry 23.
        for (int x = 0; x < grid.width; ++x) grid.pixels.push_back(ToRgb(line[x]));
    }
    return grid;
}

QImage ReadPicture(const QString& path) {
    QImageReader reader(path);
    QImage picture = reader.read();
    // A failed read gives a null picture. The throw leaves B1Click before LoadPicture, so the
    // dialog keeps the picture it had.
    if (picture.isNull())
        throw std::runtime_error(
            (path + QStringLiteral(": ") + reader.errorString()).toStdString());
    return picture;
}

QString RangeText(int maximum) { return QStringLiteral("(0-%1)").arg(maximum); }

void SetRange(TSpinEdit* spin, QLabel* label, int size) {
    // The range first: a value set before it would be clamped to the old one.
    spin->setRange(0, ImportRangeMax(size));
    spin->setValue(CenteredImportStart(size));
    label->setText(RangeText(ImportRangeMax(size)));
    label->adjustSize();
}

}  // namespace

void TForm1::B1Click() {
    if (!FPlatform.ChooseOpenFile(OpenPictureDialog1)) return;
    const QString path = OpenPictureDialog1.FileName;
    Form3->LoadPicture(ReadPicture(path));
    ImportBitmap();
    // Reached only after a read that worked, so an unreadable file does not change the folder
    // offered next time. A picture refused for its size does change it.
    OpenPictureDialog1.InitialDir = QFileInfo(path).absolutePath();
}

void TForm1::C1Click() {
    const QImage picture = FPlatform.ClipboardImage();
    if (picture.isNull()) {
        FPlatform.ShowMessage(QStringLiteral("クリップボードにビットマップがありません。"));
        return;
    }
    Form3->LoadPicture(picture);
    ImportBitmap();
}

void TForm1::ImportBitmap() {
    Form3->EnsureControls();
    const QImage picture = Form3->ImportImage->Picture;
    const int width = picture.width();
    const int height = picture.height();
    if (!FitsStage(width, height)) {
        FPlatform.ShowMessage(QStringLiteral("サイズが24x24以内でありません！"));
        return;
    }
    SetRange(Form3->SpinEdit1, Form3->Label3, width);
    SetRange(Form3->SpinEdit2, Form3->Label4, height);

    // However the dialog closes, the conversion runs with the placement as left.
    FPlatform.ShowModal(*Form3);
    FImportX = Form3->SpinEdit1->value();
    FImportY = Form3->SpinEdit2->value();

    TImportOptions options;
    options.overwrite = Form3->CheckBox2->isChecked();
    options.transparent = Form3->CheckBox1->isChecked();
    options.transparentColor = ToRgb(FTransparentColor);
    options.onePoint = Form3->OnePoint();
    ImportPixelGrid(FDocument, FCurrentStage, ToPixelGrid(picture), FImportX, FImportY, options,
                    RedrawWritten());
    ImageStage->Refresh();
    // Set without comparing the stage before and after, so an import that changes no cell still
    // counts as a change.
    SetModified(true);
    UpdateBlockCounts();
}

void TForm1::PlacePixelBlock(int Red, int Green, int Blue, int Col, int Row) {
    // The casts keep the low eight bits, so callers must pass 0 to 255: 256 would become 0.
    const TRgb pixel{static_cast<std::uint8_t>(Red), static_cast<std::uint8_t>(Green),
                     static_cast<std::uint8_t>(Blue)};
    // The namespace is spelled out because the plain name would find this method itself, which
    // takes other arguments.
    picoran::PlacePixelBlock(FDocument, FCurrentStage, pixel, Col, Row,
                             Form3->OnePoint(), RedrawWritten());
}

}  // namespace picoran
