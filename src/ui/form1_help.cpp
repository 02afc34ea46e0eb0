// The help menu's help document and About box.
#include <QDir>
#include <QFileInfo>

#include "ui/form1.h"
#include "ui/form4.h"
#include "ui/win_utils.h"

namespace picoran {

namespace {
const QString kHelpHtml = QStringLiteral("edithelp.html");
const QString kHelpChm = QStringLiteral("edithelp.chm");
}  // namespace

TWinUtility& TForm1::WinUtility() {
    if (!WinUtility1) WinUtility1 = new TWinUtility(this);
    return *WinUtility1;
}

void TForm1::Help2Click() {
    // The HTML help where there is one, otherwise the compiled help, present or not.
    const QDir here = QDir::current();
    const QString html = here.absoluteFilePath(kHelpHtml);
    const QString help = QFileInfo(html).isFile() ? html : here.absoluteFilePath(kHelpChm);
    WinUtility().ExecuteFile(help, QString(), QStringLiteral("open"), QString(),
                             TWinUtility::kShowNormal, false);
}

void TForm1::About1Click() { FPlatform.ShowModal(*Form4); }

}  // namespace picoran
