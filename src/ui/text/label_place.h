// Captions placed where the layout puts them. The layout's boxes assume the
// 12-pixel line of the game's Windows font; text in a font with a taller line
// (the fallback's is about 17 pixels) or wider glyphs gets the room it needs,
// centred on the layout's box, so it stays level with the controls beside it
// and is not cut off.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace picoran {

class TranslatedTexts;

// Sizes the label to its caption, at least as large as the box, centred on the
// box's height.
void PlaceLabel(QLabel* label, const QRect& layoutBox);
// The same for one line of text at x, y.
void PlaceLabel(QLabel* label, int x, int y);

// A label with the caption, placed at x, y, named for the tests that find it.
QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y, const QString& caption);
// The same with a source text, translated in its context and set and placed
// again when the language changes.
QLabel* MakeLabel(TranslatedTexts& texts, QWidget* parent, const char* name, int x, int y,
                  const char* context, const char* caption);

}  // namespace picoran
