#include "ui/form4.h"

#include "ui/editor_font.h"
#include "ui/form1.h"
#include "ui/window_place.h"

namespace picoran {

TForm4::TForm4(TForm1& form1)
    : QDialog(&form1, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Form1(form1) {
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFont(EditorFont());
    setFixedSize(233, 182);
}

void TForm4::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CenterOnScreen(this);
}

}  // namespace picoran
