/*
 * Builds a grid of coloured labels on a parent widget and keeps their texts in step with a stage's
 * block counts. The constructor places and colours one label per colour code and hands the
 * translated texts a callback that describes it to assistive tools. Count then works out each
 * label's text and touches only those that differ. The label array and the table of looks are both
 * indexed by colour code, so their order must follow the codes of the model.
 */
#include "ui/panels/block_counters.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <string>

#include "model/block_counts.h"
#include "ui/text/translated_texts.h"

namespace picoran {

namespace {

constexpr int kPerRow = 3;
// The pitch less the starting size is the gap: 68 - 64 leaves 4 pixels between columns, 15 - 14
// leaves 1 between rows.
constexpr int kPitchX = 68;
constexpr int kPitchY = 15;
constexpr int kWidth = 64;  // wide enough for "576/1152"
constexpr int kHeight = 14;

struct CounterLook {
    const char* caption;
    QColor background, text;
};

}  // namespace

BlockCounters::BlockCounters(QWidget* parent, QPoint topLeft, TranslatedTexts& texts) {
    const QColor black(0, 0, 0), white(255, 255, 255);
    // The parent's own background, so the last entry of the table blends into the panel.
    const QColor plain = parent->palette().color(QPalette::Window);
    // The captions are only marked for translation here; the lookup happens in the loop, and the
    // result stands until Count first replaces it.
    const std::array<CounterLook, kColorCount> looks = {{
        {QT_TRANSLATE_NOOP("picoran::BlockCounters", "赤 : 0"), QColor(255, 0, 0), black},
        {QT_TRANSLATE_NOOP("picoran::BlockCounters", "緑 : 0"), QColor(0, 255, 0), black},
        {QT_TRANSLATE_NOOP("picoran::BlockCounters", "青 : 0"), QColor(0, 0, 255), white},
        {QT_TRANSLATE_NOOP("picoran::BlockCounters", "紫 : 0"), QColor(255, 0, 255), black},
        {QT_TRANSLATE_NOOP("picoran::BlockCounters", "水 : 0"), QColor(0, 255, 255), black},
        {QT_TRANSLATE_NOOP("picoran::BlockCounters", "灰 : 0"), QColor(128, 128, 128), white},
        {QT_TRANSLATE_NOOP("picoran::BlockCounters", "金 : 0"), QColor(255, 255, 0), black},
        {QT_TRANSLATE_NOOP("picoran::BlockCounters", "橙 : 0"), QColor(255, 128, 0), white},
        {QT_TRANSLATE_NOOP("picoran::BlockCounters", "青 : 0"), QColor(0, 128, 255), white},
        {QT_TRANSLATE_NOOP("picoran::BlockCounters", "黒 : 0"), plain, black},
    }};
    for (int color = 0; color < kColorCount; ++color) {
        const CounterLook& look = looks[static_cast<std::size_t>(color)];
        // An opaque label in the colour it counts.
        auto* label =
            new QLabel(QCoreApplication::translate("picoran::BlockCounters", look.caption), parent);
        label->setObjectName(QStringLiteral("counter%1").arg(color));
        // Fills row by row: colour 4 gives column 4 % 3 = 1 and row 4 / 3 = 1, so it sits at (68,
        // 15) from topLeft.
        label->setGeometry(topLeft.x() + (color % kPerRow) * kPitchX,
                           topLeft.y() + (color / kPerRow) * kPitchY, kWidth, kHeight);
        // Without this a label leaves its background to the parent, and the Window colour set
        // below would not be painted.
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QPalette colors = label->palette();
        colors.setColor(QPalette::Window, look.background);
        colors.setColor(QPalette::WindowText, look.text);
        label->setPalette(colors);
        labels_[static_cast<std::size_t>(color)] = label;
        // Label and colour are captured by value, because the callback is kept beyond this turn of
        // the loop.
        texts.Keep([label, color] {
            std::string name;
            ColorName(color, name);
            label->setAccessibleDescription(
                QCoreApplication::translate("picoran::BlockCounters",
                                            "%1のブロックの数（1ポイントのもの/全部）")
                    .arg(Translated(kBlockNameTexts, name.c_str())));
        });
    }
    // Hidden but still created, so Count can treat every colour alike and needs no null check.
    labels_[kBlack]->setVisible(false);
}

void BlockCounters::Count(const StageDocument& record, int stage) {
    const BlockCounts counts = CountBlocks(record, stage);
    for (int color = 0; color < kColorCount; ++color) {
        QLabel* label = labels_[static_cast<std::size_t>(color)];
        const QString text = QString::fromStdString(CounterText(counts, color));
        // An unchanged text skips the repaint and the resize, since most edits alter few of the
        // counts.
        if (label->text() == text) continue;
        label->setText(text);
        // The label is as wide as its text; its height stays.
        label->resize(label->fontMetrics().horizontalAdvance(text), label->height());
    }
}

}  // namespace picoran
