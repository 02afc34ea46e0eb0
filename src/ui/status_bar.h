// The main window's status bar: fixed panels of given widths, each with one
// line of text, drawn by the bar itself so that no message ever hides them.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace picoran {

class PanelStatusBar : public QWidget {
  public:
    PanelStatusBar(std::vector<int> panelWidths, QWidget* parent = nullptr);

    int PanelCount() const { return static_cast<int>(texts_.size()); }
    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<int> widths_;
    std::vector<QString> texts_;
};

}  // namespace picoran
