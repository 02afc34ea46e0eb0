// The text tool: a click (or Space) on a cell starts a text there, typed in
// the 8 x 8 block font and shown live as mini blocks of the brush's colour;
// Return places it as one step, Esc gives it up. Never mirrored.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "model/text_placements.h"
#include "ui/stage/tools/stage_tool.h"

namespace picoran {

class TextTool : public StageTool {
  public:
    using StageTool::StageTool;

    // Left for another tool, or pressed on another cell, what is typed is placed.
    void Deactivate() override;
    void Press() override;
    // A drag takes the text along.
    void Drag() override;
    void Hover() override;
    void Settle() override;
    void FollowStage() override;
    void ForgetDocument() override;
    bool CanEscape() const override { return origin_.has_value(); }
    void Escape() override;
    QString Hint() const override;

    bool IsTyping() const override { return origin_.has_value(); }
    // Return, Backspace, Delete, the arrows, Home, End and printable text.
    bool TakeKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) override;
    void TakeText(const QString& text) override;
    // The caret's cells: a glyph's height at the place of the next glyph.
    QRect TypingCells() const override;

  private:
    TextLayout Layout() const;
    // The caret's place on the line above or below, nearest its column.
    int CaretOnLine(int lines) const;
    // Puts down what is typed as one step, and stops typing.
    void Place();
    // The text and the caret drawn anew over the view.
    void Draw();
    // The same over what the last drawing left, changing only the cells whose
    // look changed: a key redraws a glyph, not the whole text.
    void Redraw();

    std::optional<CellPoint> origin_;  // the text's top-left cell while typing
    std::vector<GlyphDots> glyphs_;
    std::size_t caret_ = 0;  // the glyph the next typed one goes before
    // What the last drawing left over the view: the text's cells ([row * 24 +
    // column]) and the cells the caret crosses.
    std::bitset<kCellsPerStage> shown_;
    QRect caretShown_;
};

}  // namespace picoran
