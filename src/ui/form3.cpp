#include "ui/form3.h"

#include "ui/editor_font.h"
#include "ui/form1.h"
#include "ui/window_place.h"

namespace picoran {

TForm3::TForm3(TForm1& form1)
    : QDialog(&form1, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Form1(form1) {
    setWindowTitle(QStringLiteral("ビットマップ変換"));
    setFont(EditorFont());
    setFixedSize(302, 218);
}

void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CenterOnScreen(this);
}

}  // namespace picoran
