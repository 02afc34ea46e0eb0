/*
 * Finds an installed pixel font and turns its characters into 8 x 8 dot patterns by drawing each
 * once and reading the pixels back. The font is loaded on first request and the outcome kept, as
 * are the glyphs drawn from it. Replacing the finder discards that outcome, so the next request
 * searches again.
 */
#include "ui/text/block_font.h"

#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace picoran {

namespace {

// The gothic face of the package: its glyphs are drawn on an 8-dot em.
const QString kFontFile = QStringLiteral("fonts/truetype/misaki/misaki_gothic.ttf");
// Japanese bitmap fonts show a character they lack as the geta mark.
constexpr char32_t kSubstitute = U'\u3013';

QString FindInstalledFont() {
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString path = folder + QLatin1Char('/') + kFontFile;
        if (QFile::exists(path)) return path;
    }
    return {};
}

std::function<QString()>& Finder() {
    static std::function<QString()> finder = FindInstalledFont;
    return finder;
}

// Two kinds of empty: no value means not tried yet, while a null pointer inside means tried
// without success, which is not tried again.
std::optional<std::unique_ptr<BlockFont>>& Loaded() {
    static std::optional<std::unique_ptr<BlockFont>> loaded;
    return loaded;
}

quint32 GlyphIndex(const QRawFont& font, char32_t character) {
    const QList<quint32> indexes = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
    return indexes.isEmpty() ? 0 : indexes.front();
}

}  // namespace

BlockFont::BlockFont(const QString& path) : font_(path, kGlyphDots, QFont::PreferNoHinting) {}

GlyphDots BlockFont::Glyph(char32_t character) const {
    if (const auto found = glyphs_.constFind(character); found != glyphs_.cend()) return *found;
    quint32 index = GlyphIndex(font_, character);
    // Index 0 is the font's missing glyph, so the substitute is looked up in its place.
    if (index == 0) index = GlyphIndex(font_, kSubstitute);
    GlyphDots dots;
    const QList<QPointF> advances = font_.advancesForGlyphIndexes({index});
    if (!advances.isEmpty())
        dots.width = std::clamp(static_cast<int>(std::lround(advances.front().x())), 1, kGlyphDots);
    // Drawn at the font's own size with no smoothing, each dot is one pixel.
    QImage picture(kGlyphDots, kGlyphDots, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture's pixels are read.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QGlyphRun run;
        run.setRawFont(font_);
        run.setGlyphIndexes({index});
        // A glyph's position is on its baseline, so it is moved down by the ascent to fit the
        // picture from the top.
        run.setPositions({QPointF(0, std::round(font_.ascent()))});
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    // The leftmost dot is the highest bit: dots at x 0 and 2 give 0x80 | 0x20 = 0xA0.
    for (int y = 0; y < kGlyphDots; ++y) {
        std::uint8_t row = 0;
        for (int x = 0; x < kGlyphDots; ++x)
            if (qAlpha(picture.pixel(x, y)) >= 128) row |= static_cast<std::uint8_t>(0x80 >> x);
        dots.rows[static_cast<std::size_t>(y)] = row;
    }
    glyphs_.insert(character, dots);
    return dots;
}

// Looks for the file without loading it, so a true answer does not promise that InstalledBlockFont
// succeeds.
bool BlockFontFound() {
    const QString path = Finder()();
    return !path.isEmpty() && QFile::exists(path);
}

const BlockFont* InstalledBlockFont() {
    auto& loaded = Loaded();
    if (!loaded) {
        const QString path = Finder()();
        auto font = path.isEmpty() ? nullptr : std::make_unique<BlockFont>(path);
        if (font && !font->IsLoaded()) font.reset();
        loaded = std::move(font);
    }
    return loaded->get();
}

// An empty finder brings back the standard search. The reset destroys the loaded font, so pointers
// from InstalledBlockFont must not be kept across this call.
void SetBlockFontFinder(std::function<QString()> finder) {
    Finder() = finder ? std::move(finder) : FindInstalledFont;
    Loaded().reset();
}

}  // namespace picoran
