// The manual in a window of the editor's own, for a desktop where no program
// opens it: Qt renders the HTML manual with its pictures, and its links
// within the manual are followed there.
#pragma once

#include <QString>
#include <QWidget>

#include "ui/text/translated_texts.h"

class QTextBrowser;

namespace picoran {

class ManualWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ManualWindow(QWidget* owner);

    // Shows the manual of the file, its pictures looked for beside it, raised
    // and active.
    void ShowManual(const QString& file);
    QTextBrowser& Browser() const { return *browser_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QTextBrowser* browser_ = nullptr;
    bool placed_ = false;
    TranslatedTexts texts_;
};

}  // namespace picoran
