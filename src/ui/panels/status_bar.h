// The main window's status bar: rows of sunken panels, each with one line of
// text, drawn by the bar itself so that no message ever hides them.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace picoran {

class PanelStatusBar : public QWidget {
  public:
    // The panels' widths row by row, top row first; panels are numbered in
    // that order. The last panel of a row reaches the bar's right edge.
    PanelStatusBar(std::vector<std::vector<int>> rowsOfWidths, QWidget* parent = nullptr);

    int PanelCount() const { return static_cast<int>(texts_.size()); }
    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    // The width a panel's text may take without being cut.
    int PanelTextWidth(int panel) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect PanelRect(int panel) const;

    std::vector<std::vector<int>> rows_;
    std::vector<QString> texts_;
};

}  // namespace picoran
