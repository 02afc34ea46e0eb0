/*
 * Sizes and places captions; each MakeLabel ends in PlaceLabel, which fits the label to its
 * current text.
 */
#include "ui/text/label_place.h"

#include <QLabel>

#include "ui/text/translated_texts.h"

namespace picoran {

namespace {
constexpr int kLayoutLineHeight = 12;
}  // namespace

void PlaceLabel(QLabel* label, const QRect& layoutBox) {
    label->adjustSize();
    const QSize size = label->size().expandedTo(layoutBox.size());
    // Half the extra height goes above the box: 17 pixels in a 12-pixel box at y 100 start at 98.
    // Extra width grows to the right.
    label->setGeometry(layoutBox.x(), layoutBox.y() - (size.height() - layoutBox.height()) / 2,
                       size.width(), size.height());
}

void PlaceLabel(QLabel* label, int x, int y) {
    PlaceLabel(label, QRect(x, y, 0, kLayoutLineHeight));
}

QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    PlaceLabel(label, x, y);
    return label;
}

QLabel* MakeLabel(TranslatedTexts& texts, QWidget* parent, const char* name, int x, int y,
                  const char* context, const char* caption) {
    QLabel* label = MakeLabel(parent, name, x, y, QString());
    // The setter keeps bare pointers, so the label and both strings must outlive each later
    // SetAgain.
    texts.Keep([label, x, y, context, caption] {
        label->setText(Translated(context, caption));
        PlaceLabel(label, x, y);
    });
    return label;
}

}  // namespace picoran
