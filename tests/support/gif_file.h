// A picture in the GIF format, which Qt reads but cannot write: two pixels in
// a row, red then blue, written out byte by byte.
#pragma once

#include <QByteArray>

namespace picoran::test {

inline QByteArray RedBlueGif() {
    return QByteArray::fromHex(
        "474946383961"              // GIF89a
        "02000100"                  // 2 x 1 pixels
        "910000"                    // a colour table of four entries:
        "ff000000ff000000ffffffff"  // red, green, blue, white
        "2c000000000200010000"      // the image: at the top left, 2 x 1, no table of its own
        "0202840a00"                // LZW codes of three bits: clear, 0, 2, end
        "3b");
}

}  // namespace picoran::test
