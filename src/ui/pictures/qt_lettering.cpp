/*
 * Measures and draws UTF-8 text with the editor's font, its pixel height fixed at construction.
 * Width and LineHeight also size the temporary coverage picture that Draw paints the text into.
 * Draw then blends the colour into the target, weighted by that coverage.
 */
#include "ui/pictures/qt_lettering.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "ui/text/editor_font.h"

namespace picoran {

namespace {

constexpr int kPixelSize = 12;

QString TextOf(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

QtLettering::QtLettering(int scale) : font_(EditorFont()) {
    // A scale below 1 counts as 1: scale 0 gives 12 pixels, scale 3 gives 36.
    font_.setPixelSize(kPixelSize * std::max(scale, 1));
}

int QtLettering::LineHeight() const { return QFontMetrics(font_).height(); }

int QtLettering::Width(std::string_view utf8) const {
    return QFontMetrics(font_).horizontalAdvance(TextOf(utf8));
}

// The text is drawn alone, then laid over the picture by its coverage.
void QtLettering::Draw(render::RgbImage& picture, int x, int y, std::string_view utf8,
                       Rgb color) const {
    const QString text = TextOf(utf8);
    const int width = Width(utf8);
    if (width <= 0) return;
    QImage coverage(width, LineHeight(), QImage::Format_Alpha8);
    // A new QImage starts with undefined pixels, which would show up as stray coverage.
    coverage.fill(0);
    {
        QPainter painter(&coverage);
        painter.setFont(font_);
        // Alpha8 keeps only the pen's opacity, so the real colour waits for the blend below.
        painter.setPen(Qt::black);
        // drawText places the baseline, so the ascent moves the line's top to row 0.
        painter.drawText(QPoint(0, QFontMetrics(font_).ascent()), text);
    }
    for (int row = 0; row < coverage.height(); ++row) {
        const uchar* alphas = coverage.constScanLine(row);
        for (int column = 0; column < coverage.width(); ++column) {
            const int alpha = alphas[column];
            if (alpha == 0 || !picture.Contains(x + column, y + row)) continue;
            const Rgb under = picture.At(x + column, y + row);
            const auto mix = [alpha](std::uint8_t a, std::uint8_t b) {
                // Adding 127 rounds to nearest: colour 10 over 0 at alpha 150 gives (1500 + 127) /
                // 255 = 6, where plain division gives 5.
                return static_cast<std::uint8_t>((a * alpha + b * (255 - alpha) + 127) / 255);
            };
            picture.Set(x + column, y + row,
                        {mix(color.red, under.red), mix(color.green, under.green),
                         mix(color.blue, under.blue)});
        }
    }
}

}  // namespace picoran
