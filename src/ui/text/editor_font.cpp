#include "ui/text/editor_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace picoran {

QFont EditorFont() {
    static const QStringList families = {QStringLiteral("ＭＳ Ｐゴシック"),
                                         QStringLiteral("MS PGothic"),
                                         QStringLiteral("Noto Sans CJK JP")};
    QFont font;
    font.setPixelSize(12);
    // The installed families as listed; asking for each name would make
    // fontconfig resolve aliases, which is slow.
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (!installed.contains(family, Qt::CaseInsensitive)) continue;
        // Either font holds every glyph the windows show, so Qt need not look for
        // fallback fonts, and the kana, kanji and Latin text needs no shaping:
        // both would cost more start-up time than the rest of the windows.
        font.setFamily(family);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
        return font;
    }
    font.setFamilies(families);
    return font;
}

}  // namespace picoran
