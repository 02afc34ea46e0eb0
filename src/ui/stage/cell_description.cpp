/*
 * Puts the codes of a stage cell or a palette tile into one translated sentence. CellDescription
 * reads the codes from the record and puts the position in front; TileDescription is given them
 * and adds a note when the tile cannot be chosen. Both build the middle with BlockText, so a block
 * is worded alike in either place.
 */
#include "ui/stage/cell_description.h"

#include <QCoreApplication>
#include <string>

#include "model/placement.h"
#include "ui/text/translated_texts.h"

namespace picoran {

namespace {

// The texts' context is spelled out in each call, where lupdate finds it.
QString ShapeText(int kind) {
    switch (kind) {
        case ckMini:
            return QCoreApplication::translate("picoran::CellDescription", "ミニ");
        case ckTateTop:
            return QCoreApplication::translate("picoran::CellDescription", "縦長の上半分");
        case ckTateBottom:
            return QCoreApplication::translate("picoran::CellDescription", "縦長の下半分");
        case ckYokoLeft:
            return QCoreApplication::translate("picoran::CellDescription", "横長の左半分");
        case ckYokoRight:
            return QCoreApplication::translate("picoran::CellDescription", "横長の右半分");
        default:
            return QCoreApplication::translate("picoran::CellDescription", "形不明");
    }
}

// A shade code s below kZeroPointShift and the code s + kZeroPointShift name the same brightness,
// the first with 1 point and the second with 0. A shade that is no code reads as unknown, with 0
// points.
QString BlockText(int color, int shade, const QString& shape) {
    std::string colorName, shadeName;
    ColorName(color, colorName);
    // The brightness without the points, which are told apart.
    ShadeName(IsShadeCode(shade) ? shade % kZeroPointShift : shade, shadeName);
    const int points = IsShadeCode(shade) && shade < kZeroPointShift ? 1 : 0;
    // The three texts go in with one call, so a percent sign within them is not taken for a
    // marker; the points then fill the marker left, %4.
    return QCoreApplication::translate("picoran::CellDescription", "%1、%2、%3、%4点")
        .arg(Translated(kBlockNameTexts, colorName.c_str()),
             IsShadeCode(shade)
                 ? Translated(kBlockNameTexts, shadeName.c_str())
                 : QCoreApplication::translate("picoran::CellDescription", "明るさ不明"),
             shape)
        .arg(points);
}

}  // namespace

QString CellDescription(const StageDocument& record, int stage, CellPoint cell) {
    // Comes before the lookups, since column and row index the record's arrays. The stage is not
    // checked here and must be a valid index.
    if (!InGrid(cell.column, cell.row))
        return QCoreApplication::translate("picoran::CellDescription", "ステージの外");
    const int color = record.Colors[stage][cell.column][cell.row];
    const QString where = QCoreApplication::translate("picoran::CellDescription", "列%1、行%2")
                              .arg(cell.column)
                              .arg(cell.row);
    // Whatever is not a colour code counts as empty, and the cell's shade and kind are then not
    // looked at.
    if (!IsColorCode(color))
        return where + QCoreApplication::translate("picoran::CellDescription", "：空");
    return where + QCoreApplication::translate("picoran::CellDescription", "：") +
           BlockText(color, record.Shades[stage][cell.column][cell.row],
                     ShapeText(record.Kinds[stage][cell.column][cell.row]));
}

QString TileDescription(BlockShape shape, int color, int shade) {
    const QString name =
        shape == shYoko   ? QCoreApplication::translate("picoran::CellDescription", "横長")
        : shape == shTate ? QCoreApplication::translate("picoran::CellDescription", "縦長")
                          : QCoreApplication::translate("picoran::CellDescription", "ミニ");
    const QString tile = BlockText(color, shade, name);
    return IsSelectableTile(color, shade)
               ? tile
               : tile + QCoreApplication::translate("picoran::CellDescription", "（選べません）");
}

}  // namespace picoran
