/*
 * Holds a text being typed as glyphs with a caret, shows it over the view, and writes it to the
 * document when typing ends by placing. origin_ being set is what marks typing, and it is set
 * nowhere but in Press and Drag. Edits change glyphs_ and caret_, then Redraw lays the text out
 * anew and compares it with shown_ and caretShown_, the record of the last drawing. Draw clears
 * that record first, for when the picture underneath has changed. Until Place calls WriteText, the
 * document knows nothing of the text.
 */
#include "ui/stage/tools/text_tool.h"

#include <QCoreApplication>
#include <QPainter>
#include <cstdlib>

#include "render/tile_sheets.h"
#include "ui/stage/stage_view.h"
#include "ui/text/block_font.h"

namespace picoran {

namespace {

constexpr QRgb kCaretPen = qRgb(0, 255, 255);

// The brush gives its colour and shade but not its kind, so text is made of mini blocks whichever
// block is chosen.
Brush MiniOf(const Brush& brush) { return {shMini, brush.color, brush.shade}; }

}  // namespace

void TextTool::Deactivate() {
    Place();
    view_.RemoveOutlines();
    view_.update();
}

// Placing first also empties glyphs_ and caret_, so the new text starts blank. Without a font
// origin_ stays unset and no typing begins.
void TextTool::Press() {
    Place();
    if (!InstalledBlockFont()) return;
    origin_ = ClampedToGrid(view_.CursorCell());
    Draw();
}

void TextTool::Drag() {
    if (!origin_) return;
    origin_ = ClampedToGrid(view_.CursorCell());
    view_.ReportCursorCell();
    Draw();
}

void TextTool::Hover() {
    if (!origin_) StageTool::Hover();
}

void TextTool::Settle() {
    if (origin_)
        Draw();
    else
        StageTool::Settle();
}

// The stage's own redrawing or an edit may have painted over the text, so it is drawn whole again
// rather than by differences.
void TextTool::FollowStage() {
    if (origin_) Draw();
}

// Drops the text unwritten and leaves its drawn pixels alone; clearing them is up to the caller,
// as Escape does. The caret goes back to 0 with the glyphs, since it indexes them.
void TextTool::ForgetDocument() {
    origin_.reset();
    glyphs_.clear();
    caret_ = 0;
}

void TextTool::Escape() {
    ForgetDocument();
    view_.RemoveOutlines();
    view_.update();
}

QString TextTool::Hint() const {
    // The font is read when the tool is first chosen; a file that cannot be
    // read leaves the tool unable to start a text.
    if (!InstalledBlockFont())
        return QCoreApplication::translate("StageTool",
                                           "美咲フォント（fonts-misaki）がないため使えません");
    if (origin_)
        return QCoreApplication::translate("StageTool",
                                           "文字を入力　Enter：置く　Esc：取りやめ　"
                                           "Backspace：1文字消す　矢印キー：カーソル移動");
    return QCoreApplication::translate("StageTool",
                                       "左クリック：ここから文字を打つ　右クリック：ブロック拾う");
}

// False hands the key back as not used: when not typing, for Ctrl, Alt or Meta with a key not
// listed here, and for text that does not start with a printable character. A listed key is used
// even if it changes nothing, such as Backspace at the start.
bool TextTool::TakeKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (!origin_) return false;
    const std::size_t count = glyphs_.size();
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Place();
            view_.RemoveOutlines();
            Settle();
            view_.update();
            return true;
        case Qt::Key_Backspace:
            // The caret steps back before the erase: at 3, glyph 2 goes and the caret stays at 2,
            // before the glyph that followed.
            if (caret_ > 0) glyphs_.erase(glyphs_.begin() + static_cast<long>(--caret_));
            break;
        case Qt::Key_Delete:
            if (caret_ < count) glyphs_.erase(glyphs_.begin() + static_cast<long>(caret_));
            break;
        case Qt::Key_Left:
            if (caret_ > 0) --caret_;
            break;
        case Qt::Key_Right:
            if (caret_ < count) ++caret_;
            break;
        case Qt::Key_Up:
            caret_ = static_cast<std::size_t>(CaretOnLine(-1));
            break;
        case Qt::Key_Down:
            caret_ = static_cast<std::size_t>(CaretOnLine(1));
            break;
        case Qt::Key_Home:
            caret_ = 0;
            break;
        case Qt::Key_End:
            caret_ = count;
            break;
        default: {
            const bool command =
                modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (command || text.isEmpty() || !text.front().isPrint()) return false;
            TakeText(text);
            return true;
        }
    }
    Redraw();
    return true;
}

void TextTool::TakeText(const QString& text) {
    const BlockFont* font = InstalledBlockFont();
    if (!origin_ || !font) return;
    for (const char32_t character : text.toUcs4()) {
        if (!QChar::isPrint(character)) continue;
        glyphs_.insert(glyphs_.begin() + static_cast<long>(caret_++), font->Glyph(character));
    }
    Redraw();
}

QRect TextTool::TypingCells() const {
    if (!origin_) return {};
    // caret_ may equal the number of glyphs, so this relies on the layout giving one origin more
    // than there are glyphs: the place after the last.
    const CellPoint at = Layout().origins[caret_];
    return QRect(at.column, at.row, 1, kGlyphDots);
}

TextLayout TextTool::Layout() const { return LayOutText(glyphs_, origin_.value_or(CellPoint{})); }

// Lines are kGlyphDots rows apart, so the target row is exact. With the caret at column 10 and
// places at 4, 8 and 12 on that line, the distances are 6, 2 and 2, and 8 wins because a tie keeps
// the earlier place. Where no such line exists, up goes to the start of the text and down to its
// end.
int TextTool::CaretOnLine(int lines) const {
    const std::vector<CellPoint> places = Layout().origins;
    const CellPoint from = places[caret_];
    const int row = from.row + lines * kGlyphDots;
    int best = lines < 0 ? 0 : static_cast<int>(places.size()) - 1;
    int bestDistance = kGridSize * 4;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const int distance = std::abs(places[i].column - from.column);
        if (places[i].row == row && distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void TextTool::Place() {
    // Typing has ended before the stage reports the edit, which draws the tool again.
    const bool typed = origin_ && !glyphs_.empty();
    // Taken before ForgetDocument empties what Layout reads. With no origin it is an unused layout
    // from a default cell.
    const TextLayout layout = Layout();
    ForgetDocument();
    if (typed) view_.Document().WriteText(MiniOf(view_.CurrentBrush()), layout);
}
void TextTool::Draw() {
    view_.RemoveOutlines();
    // The outlines are gone from the picture, so the record must be emptied too, or Redraw would
    // skip cells it believes are still there.
    shown_.reset();
    caretShown_ = QRect();
    Redraw();
}

void TextTool::Redraw() {
    std::bitset<kCellsPerStage> cells;
    for (const CellPoint cell : Layout().cells) cells.set(cell.row * kGridSize + cell.column);
    // The caret: a line down the left of the next glyph's place, or down the
    // grid's right edge when that place lies past it.
    QRect caret = TypingCells();
    const bool pastEdge = caret.x() >= kGridSize;
    if (pastEdge) caret.moveLeft(kGridLast);
    caret = caret.intersected(QRect(0, 0, kGridSize, kGridSize));
    std::vector<CellPoint> blocks;
    for (int index = 0; index < kCellsPerStage; ++index) {
        const CellPoint cell{index % kGridSize, index / kGridSize};
        // The old caret line ran through these cells, so they are redrawn or cleared even if the
        // text in them is unchanged.
        const bool underCaret = caretShown_.contains(cell.column, cell.row);
        if (cells[index] && (!shown_[index] || underCaret))
            blocks.push_back(cell);
        else if (!cells[index] && (shown_[index] || underCaret))
            view_.RemoveOutlinesOver(QRect(cell.column, cell.row, 1, 1));
    }
    DrawMiniBlocks(blocks, MiniOf(view_.CurrentBrush()));
    if (!caret.isEmpty()) {
        constexpr int kCell = render::kCellPixels;
        QPainter painter(&view_.DrawOver(caret));
        const int x = pastEdge ? kGridSize * kCell - 1 : caret.x() * kCell;
        painter.fillRect(QRect(x, caret.y() * kCell, 1, caret.height() * kCell), QColor(kCaretPen));
    }
    shown_ = cells;
    caretShown_ = caret;
    view_.update();
}

}  // namespace picoran
