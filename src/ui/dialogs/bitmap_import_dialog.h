// The bitmap conversion dialog: the original picture with its crop rectangle,
// the placement and the options of the conversion, and the stage as it will
// be, drawn as blocks and updated as the options change, with the counts of
// the blocks placed. It gives the window that shows it the conversion it was
// left with.
#pragma once

#include <QDialog>
#include <QImage>
#include <QRgb>
#include <memory>
#include <optional>

#include "model/picture_conversion.h"
#include "model/stage_planes.h"
#include "ui/text/translated_texts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace picoran {

class ArrowSpinBox;
class CropPictureView;
class EditorSettings;
class Platform;
class PictureView;

inline constexpr int kImportZoom = 7;    // a picture that fits the stage is shown 7 times its size
inline constexpr int kPictureBox = 320;  // a larger one is shown inside a square of this side
inline constexpr int kPreviewZoom = 2;   // the stage preview, twice the tiles' size

class BitmapImportDialog : public QDialog {
    Q_OBJECT

  public:
    BitmapImportDialog(Platform& platform, QWidget* parent);
    ~BitmapImportDialog() override;

    // Takes the picture to convert (decoded, at most kDecodedPictureSide a
    // side) and keeps the copy the conversion works on; the crop is the whole.
    void LoadPicture(const QImage& picture);
    // The copy the conversion works on, as shown.
    const QImage& Picture() const;
    PixelGrid WorkingPicture() const;
    // The stage shown, which the preview draws the result over, and the
    // selection, which the conversion may target (and does at first when
    // aimed at it); each start centred.
    void PrepareConversion(const StagePlanes& stage, std::optional<CellRect> selection,
                           bool aimedAtSelection = false);

    // The column and row of the result's top-left cell inside the target.
    int StartX() const;
    int StartY() const;
    // Everything the dialog was left with.
    PictureConversion Conversion() const;
    ConversionOptions Options() const;
    QRgb TransparentColor() const { return transparentColor_; }
    // The options as a former run left them; the controls take them when made.
    void RecallOptions(const ConversionOptions& options);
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
    void MakeOptionControls();
    // Sets the controls from options.
    void ShowOptions(const ConversionOptions& options);
    // Puts the picture and the preview right of the controls.
    void PlacePicture();
    // The picture's size on screen while shown.
    QSize ShownPictureSize() const;
    // Takes the transparent colour from a pixel of the picture and shows it.
    void PickTransparentColor(int x, int y);
    // After an option, the crop or the target changed: the placement's range
    // (centred again when the result's size changed), then the preview.
    void Update();
    void UpdatePreview();
    CellRect Target() const;

    Platform& platform_;
    QRgb transparentColor_ = qRgb(0, 0, 0);
    ConversionOptions recalled_;
    PixelGrid working_;
    StagePlanes stage_{};
    std::optional<CellRect> selection_;
    CellSize placedSize_;
    bool updating_ = false;

    // The controls exist once a picture has been loaded or the dialog shown.
    ArrowSpinBox* startXSpin_ = nullptr;
    QLabel* rangeXLabel_ = nullptr;
    ArrowSpinBox* startYSpin_ = nullptr;
    QLabel* rangeYLabel_ = nullptr;
    CropPictureView* pictureView_ = nullptr;
    QCheckBox* overwriteBox_ = nullptr;
    QCheckBox* transparentBox_ = nullptr;
    PictureView* transparentSwatch_ = nullptr;
    QCheckBox* onePointBox_ = nullptr;
    QComboBox* sizeCombo_ = nullptr;
    ArrowSpinBox* cellsWideSpin_ = nullptr;
    ArrowSpinBox* cellsHighSpin_ = nullptr;
    QComboBox* targetCombo_ = nullptr;
    QComboBox* matchCombo_ = nullptr;
    QComboBox* ditherCombo_ = nullptr;
    QSpinBox* ditherStrengthSpin_ = nullptr;
    QCheckBox* alphaBox_ = nullptr;
    QSpinBox* alphaThresholdSpin_ = nullptr;
    QComboBox* joinCombo_ = nullptr;
    PictureView* previewView_ = nullptr;
    QLabel* countsLabel_ = nullptr;
    QPushButton* startButton_ = nullptr;
    TranslatedTexts texts_;
};

}  // namespace picoran
