// The bitmap conversion dialog: the picture enlarged, its placement on the
// stage, the transparent colour and the three options of the conversion. It
// gives the window that shows it the placement and the options it was left with.
#pragma once

#include <QDialog>
#include <QImage>
#include <QRgb>

#include "model/bitmap_match.h"
#include "ui/text/translated_texts.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace picoran {

class ArrowSpinBox;
class EditorSettings;
class Platform;
class PictureView;

inline constexpr int kImportZoom = 7;  // the picture is shown 7 times its size

class BitmapImportDialog : public QDialog {
    Q_OBJECT

  public:
    BitmapImportDialog(Platform& platform, QWidget* parent);

    // Takes the picture to convert, as RGB32 at its own size.
    void LoadPicture(const QImage& picture);
    const QImage& Picture() const;
    // Sets the placement ranges for the picture, each start centred.
    void PreparePlacement();

    // The column and row of the picture's top-left pixel.
    int StartX() const;
    int StartY() const;
    // The options as the dialog was left, with the transparent colour.
    ImportOptions Options() const;
    QRgb TransparentColor() const { return transparentColor_; }
    // The three check boxes as a former run left them; they take these values
    // when made.
    void RecallOptions(const ImportOptions& options);
    // The same, from the settings; and the options kept there.
    void Recall(const EditorSettings& settings);
    void Remember(EditorSettings& settings) const;

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Makes the controls if they are not there yet.
    void EnsureControls();
    // Puts the picture right of the controls' captions.
    void PlacePicture();
    // Takes the transparent colour from a pixel of the picture and shows it.
    void PickTransparentColor(int x, int y);

    Platform& platform_;
    QRgb transparentColor_ = qRgb(0, 0, 0);
    ImportOptions recalled_;

    // The controls exist once a picture has been loaded or the dialog shown.
    ArrowSpinBox* startXSpin_ = nullptr;
    QLabel* rangeXLabel_ = nullptr;
    ArrowSpinBox* startYSpin_ = nullptr;
    QLabel* rangeYLabel_ = nullptr;
    PictureView* pictureView_ = nullptr;
    QCheckBox* overwriteBox_ = nullptr;
    QCheckBox* transparentBox_ = nullptr;
    PictureView* transparentSwatch_ = nullptr;
    QCheckBox* onePointBox_ = nullptr;
    QPushButton* startButton_ = nullptr;
    TranslatedTexts texts_;
};

}  // namespace picoran
