// The About box: a fixed window with a close box.
#pragma once

#include <QDialog>

namespace picoran {

class TForm1;

class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(TForm1& form1);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm1& Form1;
};

}  // namespace picoran
