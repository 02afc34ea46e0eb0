// The block counters of the main window: a label per colour, in that colour,
// three to a row, that counts the blocks of the stage shown. Each label is as
// wide as its text; black blocks are never counted, so their label is hidden.
#pragma once

#include <QPoint>
#include <array>

#include "model/document.h"

class QLabel;
class QWidget;

namespace picoran {

class TranslatedTexts;

class BlockCounters {
  public:
    // The labels are the parent's own controls, from `topLeft` on; each tells
    // the assistive tools which colour it counts, in the language shown.
    BlockCounters(QWidget* parent, QPoint topLeft, TranslatedTexts& texts);

    void Count(const StageDocument& record, int stage);

  private:
    std::array<QLabel*, kColorCount> labels_{};
};

}  // namespace picoran
