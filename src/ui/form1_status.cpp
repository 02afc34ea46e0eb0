// The status bar panels, the block counters, the edit modes and the debug view.
#include <QAction>
#include <QLabel>

#include "model/block_counts.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/status_bar.h"

namespace picoran {

namespace {
constexpr int kHintPanel = 0;
constexpr int kModifiedPanel = 3;
constexpr int kModePanel = 4;
}  // namespace

void TForm1::SetModified(bool Value) {
    FModified = Value;
    StatusBar1->SetPanelText(kModifiedPanel, Value ? QStringLiteral("変更あり") : QString());
}

QLabel* TForm1::CounterLabel(int color) const {
    const std::array<QLabel*, kColorCount> labels = {Label6,  Label9,  Label10, Label11, Label12,
                                                     Label13, Label14, Label15, Label16, Label17};
    return IsColorCode(color) ? labels[static_cast<std::size_t>(color)] : nullptr;
}

void TForm1::UpdateBlockCounts() {
    const TBlockCounts counts = CountBlocks(FDocument, FCurrentStage);
    for (int color = 0; color < kColorCount; ++color) {
        QLabel* label = CounterLabel(color);
        const QString text = QString::fromStdString(CounterText(counts, color));
        if (label->text() == text) continue;
        label->setText(text);
        // The label is as wide as its text; its height stays.
        label->resize(label->fontMetrics().horizontalAdvance(text), label->height());
    }
}

void TForm1::AppHint(const QString& hint) { StatusBar1->SetPanelText(kHintPanel, hint); }

void TForm1::N10Click() {
    N10->setChecked(true);
    StatusBar1->SetPanelText(kModePanel, QStringLiteral("通常"));
}

void TForm1::N22Click() {
    N22->setChecked(true);
    StatusBar1->SetPanelText(kModePanel, QStringLiteral("0Point"));
}

void TForm1::N13Click() {
    N13->setChecked(true);
    StatusBar1->SetPanelText(kModePanel, QStringLiteral("1Point"));
}

void TForm1::N21Click() {
    // Nothing is redrawn: empty cells show the new look when next drawn.
    FDebugView = !FDebugView;
}

void TForm1::Button3Click() {
    if (Form2) Form2->setVisible(!Form2->isVisible());
}

}  // namespace picoran
