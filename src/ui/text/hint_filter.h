// Feeds the main window's hint panel: the hint of the control under the mouse in
// the main window or a window of its own (the palette), and of the highlighted
// menu item.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace picoran {

// Installed on the application. Status tips would otherwise go to
// QStatusBar::showMessage, stop at the palette's window border, and stay put
// when the mouse enters a control without a hint.
class HintFilter : public QObject {
  public:
    using HintHandler = std::function<void(const QString&)>;

    HintFilter(QWidget* mainWindow, HintHandler onHint);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Watches(const QWidget* widget) const;

    QPointer<QWidget> main_;
    HintHandler onHint_;
};

}  // namespace picoran
