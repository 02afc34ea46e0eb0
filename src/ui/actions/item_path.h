// A menu item named with the menus it is in, as the manual names it:
// "ファイル → 作業ファイル → 開く...", so that two items of one caption are
// told apart (the key binding window, the assistive tools).
#pragma once

#include <QString>

class QAction;

namespace picoran {

// "上書き保存(&S)" gives "上書き保存", "&Save" gives "Save".
QString WithoutAccessLetter(QString caption);
QString ItemPath(const QAction& item);

}  // namespace picoran
