// The About box: the logo with the version over it, the notice lines and OK.
#pragma once

#include <QDialog>

#include "ui/text/translated_texts.h"

namespace picoran {

inline const QString kEditorVersionText = QStringLiteral("Ver. 1.50");

class AboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit AboutBox(QWidget* parent);

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();

    bool created_ = false;
    TranslatedTexts texts_;
};

}  // namespace picoran
