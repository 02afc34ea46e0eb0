// The block palette: the three tile sheets on tabs, the brush swatch with its
// names, and the eraser. It keeps no state: the brush lives in the main window.
#pragma once

#include <QWidget>

#include "model/document.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace picoran {

class TForm1;
class TImage;

class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(TForm1& form1);

    // ---- Controls, named as in the layout.
    QWidget* Panel1 = nullptr;
    TImage* Image1 = nullptr;  // the brush swatch
    QLabel* Label9 = nullptr;  // shape
    QLabel* Label6 = nullptr;  // colour name
    QLabel* Label8 = nullptr;  // shade name
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QScrollArea* ScrollBox2 = nullptr;
    QScrollArea* ScrollBox3 = nullptr;
    TImage* ImageYoko = nullptr;
    TImage* ImageTate = nullptr;
    TImage* ImageMini = nullptr;
    QPushButton* Button1 = nullptr;

    // ---- Handlers.
    void ImageYokoMouseMove(int X, int Y);
    void ImageTateMouseMove(int X, int Y);
    void ImageMiniMouseMove(int X, int Y);
    void ImageYokoClick();
    void ImageTateClick();
    void ImageMiniClick();
    void Button1Click();
    void Image1Click();
    void PageControl1Change();

    // The window's outer size (frame and caption included) for each tab.
    static QSize OuterSizeForTab(int tab);

private:
    void ChooseTile(TBlockShape shape, const QImage& sheet, int tileWidth, int tileHeight,
                    const QString& shapeText);
    void ShowSwatch();
    void SetOuterSize(QSize outer);

    TForm1& Form1;
};

}  // namespace picoran
