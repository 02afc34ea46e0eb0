// The About box: the logo with the version over it, the notice lines and OK.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace picoran {

class TForm1;
class TImage;

inline const QString kEditorVersionText = QStringLiteral("Ver. 1.50");

class TForm4 : public QDialog {
    Q_OBJECT

  public:
    explicit TForm4(TForm1& form1);

    // ---- Controls, named as in the layout; they exist once the box has been shown.
    TImage* Image1 = nullptr;  // the logo
    QLabel* Label1 = nullptr;  // the version, drawn over the logo
    QFrame* Bevel1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();

    TForm1& Form1;
};

}  // namespace picoran
