// The 8 x 8 dot Japanese font that the text tool writes in blocks (Debian's
// fonts-misaki): each character's glyph read as dots, the font found once.
#pragma once

#include <QHash>
#include <QRawFont>
#include <QString>
#include <functional>

#include "model/text_placements.h"

namespace picoran {

class BlockFont {
  public:
    // Reads the font file; IsLoaded tells whether it could.
    explicit BlockFont(const QString& path);

    bool IsLoaded() const { return font_.isValid(); }
    // The glyph's dots; a character the font lacks gets the font's substitute.
    GlyphDots Glyph(char32_t character) const;

  private:
    QRawFont font_;
    mutable QHash<char32_t, GlyphDots> glyphs_;
};

// Whether the font's file is there, without reading it (the menu asks at
// start-up, where reading it would cost tens of milliseconds).
bool BlockFontFound();

// The installed font, loaded on first use; null when it is not installed or
// cannot be read.
const BlockFont* InstalledBlockFont();

// Where the font file is looked for: by default the package's place among the
// system's font folders (and again when given no finder). The tests point it
// elsewhere (an empty path: no font); the next InstalledBlockFont loads anew.
void SetBlockFontFinder(std::function<QString()> finder);

}  // namespace picoran
