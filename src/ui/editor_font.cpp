/*
 * Builds a 12-pixel font from a list of families, Qt falling back along it.
 */
#include "ui/editor_font.h"

#include <QStringList>

namespace picoran {

QFont EditorFont() {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(12);
    return font;
}

}  // namespace picoran
