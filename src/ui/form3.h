// The bitmap conversion dialog: the picture enlarged, its placement on the
// stage, the transparent colour and the three options of the conversion.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace picoran {

class TForm1;
class TImage;
class TSpinEdit;

inline constexpr int kImportZoom = 7;  // the picture is shown 7 times its size

class TForm3 : public QDialog {
    Q_OBJECT

  public:
    explicit TForm3(TForm1& form1);

    // ---- Controls, named as in the layout; they exist once a picture has been
    // loaded or the dialog shown.
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    TSpinEdit* SpinEdit1 = nullptr;  // X placement
    QLabel* Label3 = nullptr;        // range of X
    QLabel* Label2 = nullptr;
    TSpinEdit* SpinEdit2 = nullptr;  // Y placement
    QLabel* Label4 = nullptr;        // range of Y
    TImage* ImportImage = nullptr;   // the picture being converted
    QCheckBox* CheckBox2 = nullptr;  // 上書きする
    QCheckBox* CheckBox1 = nullptr;  // 透過色有効
    TImage* Image1 = nullptr;        // swatch of the transparent colour
    QLabel* Label6 = nullptr;
    QCheckBox* CheckBox3 = nullptr;  // 1ポイントブロック
    QPushButton* Button1 = nullptr;  // 開始(&S)

    // Makes the controls if they are not there yet.
    void EnsureControls();
    // Gives ImportImage a new picture (as RGB32) at its own size.
    void LoadPicture(const QImage& picture);
    // Whether blocks are to be made with one item point (1ポイントブロック).
    bool OnePoint() const;

    // ---- Events.
    void FormShow();
    void FormHide();
    void ImportImageMouseDown(Qt::MouseButton Button, int X, int Y);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Takes the transparent colour from a pixel of the picture and shows it.
    void PickTransparentColor(int x, int y);

    TForm1& Form1;
};

}  // namespace picoran
