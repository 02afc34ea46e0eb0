// The bitmap conversion dialog: a fixed window without frame buttons.
#pragma once

#include <QDialog>

namespace picoran {

class TForm1;

class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(TForm1& form1);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm1& Form1;
};

}  // namespace picoran
