/*
 * Lays out and paints a bar of sunken text panels numbered across rows. The constructor fixes the
 * widths and makes one text slot per panel. PanelRect works a panel's rectangle out from the bar's
 * current size each time, so a resize leaves no stored layout to refresh. Painting and
 * PanelTextWidth both go through it, which keeps the measured and the drawn width in step.
 */
#include "ui/panels/status_bar.h"

#include <QPainter>
#include <numeric>

namespace picoran {

namespace {
constexpr int kPanelGap = 2;    // between two panels' bevels, and above each row
constexpr int kTextIndent = 2;  // from a panel's left bevel to its text

std::size_t PanelsIn(const std::vector<std::vector<int>>& rows) {
    return std::accumulate(rows.begin(), rows.end(), std::size_t{0},
                           [](std::size_t sum, const auto& row) { return sum + row.size(); });
}
}  // namespace

// texts_ is sized from rows_, not from the parameter, which has been moved from by then; this
// relies on rows_ being declared before texts_.
PanelStatusBar::PanelStatusBar(std::vector<std::vector<int>> rowsOfWidths, QWidget* parent)
    : QWidget(parent), rows_(std::move(rowsOfWidths)), texts_(PanelsIn(rows_)) {}

QString PanelStatusBar::PanelText(int panel) const {
    if (panel < 0 || panel >= PanelCount()) return {};
    return texts_[static_cast<std::size_t>(panel)];
}

void PanelStatusBar::SetPanelText(int panel, const QString& text) {
    if (panel < 0 || panel >= PanelCount()) return;
    auto& slot = texts_[static_cast<std::size_t>(panel)];
    if (slot == text) return;
    slot = text;
    update();
}

QRect PanelStatusBar::PanelRect(int panel) const {
    // Callers pass a checked panel number, so there is at least one row to divide by. A remainder
    // stays blank at the bottom: 41 pixels in 2 rows gives 20 each and 1 over.
    const int rowHeight = height() / static_cast<int>(rows_.size());
    int first = 0;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const std::vector<int>& widths = rows_[row];
        const int count = static_cast<int>(widths.size());
        if (panel < first + count) {
            int x = 0;
            for (int i = first; i < panel; ++i) x += widths[static_cast<std::size_t>(i - first)];
            const bool last = panel == first + count - 1;
            // The last panel's own width goes unused: with widths 100 and 50 in a bar 300 wide,
            // panel 1 starts at 100 and takes 200, or 198 after the gap.
            const int w = last ? width() - x : widths[static_cast<std::size_t>(panel - first)];
            const int top = static_cast<int>(row) * rowHeight;
            return QRect(x, top + kPanelGap, w - kPanelGap, rowHeight - kPanelGap);
        }
        first += count;
    }
    return {};
}

int PanelStatusBar::PanelTextWidth(int panel) const {
    if (panel < 0 || panel >= PanelCount()) return 0;
    // Must match the side margins of textArea in paintEvent: a panel 98 wide leaves 95 for text.
    return PanelRect(panel).width() - kTextIndent - 1;
}

void PanelStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QColor dark = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect panel = PanelRect(i);
        // A sunken bevel: dark along the top and left, light along the others.
        painter.setPen(dark);
        painter.drawLine(panel.topLeft(), panel.topRight());
        painter.drawLine(panel.topLeft(), panel.bottomLeft());
        painter.setPen(light);
        painter.drawLine(panel.bottomLeft(), panel.bottomRight());
        painter.drawLine(panel.topRight(), panel.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect textArea = panel.adjusted(kTextIndent, 1, -1, -1);
        painter.setClipRect(textArea);
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter,
                         texts_[static_cast<std::size_t>(i)]);
        // Left on, the clip would cut away the next panel's bevel.
        painter.setClipping(false);
    }
}

}  // namespace picoran
