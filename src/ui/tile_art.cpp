/*
 * Turns the render library's tile sheets into Qt pictures: the three standard ones, or one drawn
 * for a given tile size.
 */
#include "ui/tile_art.h"

#include "ui/rgb_picture.h"

namespace picoran {

QImage DrawTileSheet(int tileWidth, int tileHeight) {
    return ToQImage(render::DrawTileSheet(tileWidth, tileHeight));
}

QImage DrawYokoSheet() { return ToQImage(render::StandardTileSheets().yoko); }
QImage DrawTateSheet() { return ToQImage(render::StandardTileSheets().tate); }
QImage DrawMiniSheet() { return ToQImage(render::StandardTileSheets().mini); }

}  // namespace picoran
