/*
 * Paints a row of sunken panels, each with its own text, from two lists that share an index.
 * SetPanelText stores a text and asks for a repaint, and paintEvent draws all panels from left to
 * right.
 */
#include "ui/status_bar.h"

#include <QPainter>

namespace picoran {

namespace {
constexpr int kPanelGap = 2;    // between two panels' bevels
constexpr int kTextIndent = 2;  // from a panel's left bevel to its text
}  // namespace

// texts_ takes its size from widths_, not from the moved-out parameter, and so relies on widths_
// being declared first.
PanelStatusBar::PanelStatusBar(std::vector<int> panelWidths, QWidget* parent)
    : QWidget(parent), widths_(std::move(panelWidths)), texts_(widths_.size()) {}

QString PanelStatusBar::PanelText(int panel) const {
    if (panel < 0 || panel >= PanelCount()) return {};
    return texts_[static_cast<std::size_t>(panel)];
}

void PanelStatusBar::SetPanelText(int panel, const QString& text) {
    if (panel < 0 || panel >= PanelCount()) return;
    auto& slot = texts_[static_cast<std::size_t>(panel)];
    // An unchanged text costs no repaint.
    if (slot == text) return;
    slot = text;
    update();
}

void PanelStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QColor dark = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    int x = 0;
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        // A width includes the gap after it: a first panel of 100 covers pixels 0 to 97, and the
        // next begins at 100.
        const int w = widths_[i] - kPanelGap;
        const QRect panel(x, 2, w, height() - 2);
        // A sunken bevel: dark along the top and left, light along the others.
        painter.setPen(dark);
        painter.drawLine(panel.topLeft(), panel.topRight());
        painter.drawLine(panel.topLeft(), panel.bottomLeft());
        painter.setPen(light);
        painter.drawLine(panel.bottomLeft(), panel.bottomRight());
        painter.drawLine(panel.topRight(), panel.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect textArea = panel.adjusted(kTextIndent, 1, -1, -1);
        // Cuts off a text too long for its panel; the clip is lifted again so the next bevel can
        // be drawn.
        painter.setClipRect(textArea);
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, texts_[i]);
        painter.setClipping(false);
        x += widths_[i];
    }
}

}  // namespace picoran
