// Text that came from a file or a file's name, as the windows show it: control
// characters written out ("\x1b"), so that a crafted name can neither break a
// message into lines nor hide what it says.
#pragma once

#include <QString>

#include "formats/display_text.h"

namespace picoran {

inline QString ShownText(const QString& text) {
    return QString::fromStdString(EscapeControlCharacters(text.toStdString()));
}

}  // namespace picoran
