// The ellipse, the brightness gradient and the text tool driven with the real
// mouse and keys: their previews, the one step each makes, the symmetry, the
// keyboard's Space, typing and an input method's text, and the text tool
// without its font.
#include <QAction>
#include <QInputMethodEvent>

#include "editor_fixture.h"
#include "model/brush_placements.h"
#include "model/stage_planes.h"
#include "support/temp_dir.h"
#include "ui/text/block_font.h"

namespace picoran::test {
namespace {

class ShapeToolTest : public EditorTestInLanguage {
  protected:
    void DragCells(picoran::CellPoint from, picoran::CellPoint to,
                   Qt::KeyboardModifiers modifiers = {}) {
        MoveToCell(from.column, from.row);
        QTest::mousePress(StageView(), Qt::LeftButton, modifiers, CellPoint(from.column, from.row));
        QTest::mouseMove(StageView(), CellPoint(to.column, to.row));
        QTest::mouseRelease(StageView(), Qt::LeftButton, modifiers, CellPoint(to.column, to.row));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(StageView(), key, modifiers);
    }
    // The painted cells of the stage shown, in rows, top to bottom.
    std::vector<picoran::CellPoint> PaintedCells() const {
        std::vector<picoran::CellPoint> cells;
        for (int row = 0; row < kGridSize; ++row)
            for (int column = 0; column < kGridSize; ++column)
                if (CellAt(column, row).color != NoColor) cells.push_back({column, row});
        return cells;
    }
    StagePlanes Stage() { return Document().StageCells(CurrentStage()); }
    // The view's hint now fits the status bar's hint panel whole.
    void ExpectHintFits() const {
        const auto* bar = Find<PanelStatusBar>(window, "statusBar");
        EXPECT_LE(bar->fontMetrics().horizontalAdvance(StageView()->statusTip()),
                  bar->PanelTextWidth(static_cast<int>(StatusPanel::Hint)))
            << StageView()->statusTip().toStdString();
    }
    QString UndoCaption() const { return Action("undoAction")->text(); }
    // The undo item's caption for a step, in the language shown.
    static QString UndoCaptionOf(const char* step) {
        return QCoreApplication::translate("picoran::MainWindow", "元に戻す(&U)") +
               QStringLiteral(": ") + QCoreApplication::translate("UndoStep", step);
    }
    // Text as an input method or a keyboard layout without a key code gives it.
    void Type(const QString& text) {
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, StageView(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
    static std::vector<picoran::CellPoint> InRows(std::vector<picoran::CellPoint> cells) {
        std::sort(cells.begin(), cells.end(), [](auto a, auto b) {
            return std::pair(a.row, a.column) < std::pair(b.row, b.column);
        });
        return cells;
    }
    // Undone, the stage is as before; redone, as after.
    void ExpectOneStep(const StagePlanes& before) {
        const StagePlanes after = Stage();
        Action("undoAction")->trigger();
        EXPECT_TRUE(Stage() == before);
        Action("redoAction")->trigger();
        EXPECT_TRUE(Stage() == after);
    }
};

TEST_P(ShapeToolTest, EllipseFillsItsBoxOrItsOutlineOrFromTheCentreAsOneStep) {
    ChooseTile(shMini, 4, 2);
    QTest::keyClick(StageView(), Qt::Key_E);
    ASSERT_EQ(StageView()->CurrentTool(), DrawingTool::Ellipse);
    const struct {
        Qt::KeyboardModifiers modifiers;
        picoran::CellPoint from, to;
        std::vector<picoran::CellPoint> cells;
    } cases[] = {
        {{}, {2, 3}, {9, 8}, EllipseCells({2, 3}, {9, 8}, false)},
        {Qt::ShiftModifier, {9, 8}, {2, 3}, EllipseCells({2, 3}, {9, 8}, true)},
        {Qt::ControlModifier, {10, 10}, {13, 12}, EllipseCells({7, 8}, {13, 12}, false)},
        {Qt::ControlModifier | Qt::ShiftModifier,
         {1, 1},
         {3, 3},
         EllipseCells({-1, -1}, {3, 3}, true)},
    };
    for (const auto& k : cases) {
        Document().ClearCurrentStage();
        const StagePlanes before = Stage();
        DragCells(k.from, k.to, k.modifiers);
        EXPECT_EQ(PaintedCells(), k.cells) << k.modifiers;
        EXPECT_EQ(CellAt(k.cells.front().column, k.cells.front().row), (Cell{4, 2, ckMini}));
        EXPECT_EQ(UndoCaption(), UndoCaptionOf("楕円"));
        ExpectOneStep(before);
    }
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture());
}

// While dragging, the ellipse's cells are marked over the view, its size is in
// the status bar and the stage stays as it was.
TEST_P(ShapeToolTest, EllipsePreviewShowsItsCellsAndSize) {
    ChooseTile(shMini, 4, 2);
    Action("ellipseToolAction")->trigger();
    StageView()->setFocus();
    const StagePlanes before = Stage();
    MoveToCell(2, 2);
    Press(Qt::LeftButton, CellPoint(2, 2));
    MoveToCell(9, 6);
    EXPECT_TRUE(Stage() == before);
    EXPECT_TRUE(StageView()->statusTip().startsWith(
        QCoreApplication::translate("StageTool", "%1×%2マス").arg(8).arg(5)))
        << StageView()->statusTip().toStdString();
    ExpectHintFits();
    const QRgb grey = ViewPixel(2 * 8 + 4, 2 * 8 + 4);  // the box's corner, outside
    const QRgb marked = ViewPixel(5 * 8 + 4, 4 * 8 + 4);
    EXPECT_NE(marked, grey);
    EXPECT_EQ(grey, kGrey);
    Release(Qt::LeftButton, CellPoint(9, 6));
    EXPECT_FALSE(StageView()->statusTip().contains(QStringLiteral("×")));
}

// Space, the arrows and Space again draw the ellipse, mirrored by the symmetry.
TEST_P(ShapeToolTest, EllipseByTheKeysIsMirroredByTheSymmetry) {
    ChooseTile(shMini, 1, 3);
    Action("symmetryLeftRightAction")->trigger();
    Action("ellipseToolAction")->trigger();
    MoveToCell(1, 1);
    Key(Qt::Key_Space);
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Right);
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Down);
    ExpectHintFits();  // the size and the keys
    Key(Qt::Key_Space);
    std::vector<picoran::CellPoint> expected;
    for (const auto cell : EllipseCells({1, 1}, {5, 4}, false)) {
        expected.push_back(cell);
        expected.push_back({kGridLast - cell.column, cell.row});
    }
    EXPECT_EQ(PaintedCells(), InRows(expected));
    Action("undoAction")->trigger();
    EXPECT_TRUE(PaintedCells().empty());
}

// The dragged rectangle steps from the brush's colour at its brightest to its
// darkest; with Shift only the connected area of the pressed cell.
TEST_P(ShapeToolTest, GradientStepsTheBrightnessAlongTheDrag) {
    ChooseTile(shMini, 2, 6);  // a zero-point shade: the steps keep zero points
    Action("gradientToolAction")->trigger();
    const StagePlanes before = Stage();
    DragCells({0, 1}, {9, 2});
    for (int column = 0; column <= 9; ++column)
        for (const int row : {1, 2})
            EXPECT_EQ(CellAt(column, row).shade,
                      kZeroPointShift + GradientStep({0, 1}, {9, 2}, {column, row}))
                << column;
    EXPECT_EQ(CellAt(0, 1).shade, 9);
    EXPECT_EQ(CellAt(9, 2).shade, 5);
    EXPECT_EQ(CellAt(10, 1), kEmptyCell);
    EXPECT_EQ(UndoCaption(), UndoCaptionOf("グラデーション"));
    ExpectOneStep(before);
    // A wall at row 4: the area above it, stepped along a drag down.
    Document().ClearCurrentStage();
    for (int column = 0; column < kGridSize; ++column) Put(column, 4, 0, 0, ckMini);
    ChooseTile(shMini, 3, 0);
    DragCells({5, 0}, {5, 3}, Qt::ShiftModifier);
    for (int row = 0; row <= 3; ++row) {
        const auto shade = static_cast<std::int8_t>(GradientStep({5, 0}, {5, 3}, {17, row}));
        EXPECT_EQ(CellAt(17, row), (Cell{3, shade, ckMini}));
    }
    EXPECT_EQ(CellAt(17, 5), kEmptyCell);
    EXPECT_EQ(CellAt(17, 4), (Cell{0, 0, ckMini}));
}

TEST_P(ShapeToolTest, GradientByTheKeysIsMirroredByTheSymmetry) {
    ChooseTile(shMini, 5, 0);
    Action("symmetryTopBottomAction")->trigger();
    Action("gradientToolAction")->trigger();
    MoveToCell(2, 0);
    Key(Qt::Key_Space);
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    for (int column = 2; column <= 6; ++column) {
        const int shade = 4 - (column - 2);
        EXPECT_EQ(CellAt(column, 0).shade, shade);
        EXPECT_EQ(CellAt(column, kGridLast).shade, shade);
    }
}

// The glyphs of the font as dots: a half-width Latin letter, kana and kanji,
// and a character the font lacks as its substitute, the geta mark.
TEST(BlockFont, ReadsTheGlyphsOfTheEightDotFont) {
    const BlockFont* font = InstalledBlockFont();
    ASSERT_NE(font, nullptr) << "fonts-misaki is not installed (scripts/setup installs it)";
    const struct {
        char32_t character;
        GlyphDots dots;
    } cases[] = {
        {U'A', {4, {0x40, 0xa0, 0xa0, 0xe0, 0xa0, 0xa0, 0x00, 0x00}}},
        {U'g', {4, {0x00, 0x00, 0x60, 0xa0, 0x60, 0x20, 0xc0, 0x00}}},
        {U'あ', {8, {0x20, 0x7c, 0x20, 0x3c, 0x6a, 0xb2, 0x64, 0x00}}},
        {U'字', {8, {0x10, 0xfe, 0xba, 0x08, 0xfe, 0x10, 0x30, 0x00}}},
        {U'\u0e01', {8, {0x00, 0xfe, 0xfe, 0x00, 0xfe, 0xfe, 0x00, 0x00}}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(font->Glyph(k.character), k.dots) << static_cast<unsigned>(k.character);
}

// A click starts the text; what is typed shows as mini blocks of the brush's
// colour and changes nothing until Return places it as one step, never mirrored.
TEST_P(ShapeToolTest, TextTypedShowsLiveAndReturnPlacesItUnmirrored) {
    const BlockFont* font = InstalledBlockFont();
    ASSERT_NE(font, nullptr);
    ChooseTile(shMini, 6, 3);
    Action("symmetryBothAction")->trigger();
    QTest::keyClick(StageView(), Qt::Key_T);
    ASSERT_EQ(StageView()->CurrentTool(), DrawingTool::Text);
    const StagePlanes before = Stage();
    ClickCell(2, 1);
    QTest::keyClicks(StageView(), QStringLiteral("Ag"));
    EXPECT_TRUE(Stage() == before) << "typing places nothing";
    ExpectHintFits();
    EXPECT_EQ(StageView()->CurrentTool(), DrawingTool::Text) << "g chose no tool";
    const GlyphDots glyphs[] = {font->Glyph(U'A'), font->Glyph(U'g')};
    const TextLayout layout = LayOutText(glyphs, {2, 1});
    // The preview: the brush's mini block on the first dot of A, none beside it.
    const QRgb block = ViewPixel(3 * 8 + 4, 1 * 8 + 4);
    EXPECT_NE(block, kGrey);
    EXPECT_EQ(ViewPixel(2 * 8 + 4, 1 * 8 + 4), kGrey);
    Key(Qt::Key_Return);
    EXPECT_EQ(PaintedCells(), InRows(layout.cells));
    EXPECT_EQ(CellAt(3, 1), (Cell{6, 3, ckMini}));
    EXPECT_EQ(UndoCaption(), UndoCaptionOf("文字"));
    EXPECT_EQ(CleanPicture(), ExpectedStagePicture());
    ExpectOneStep(before);
    // Typing has ended: the key chooses its tool again.
    QTest::keyClick(StageView(), Qt::Key_P);
    EXPECT_EQ(StageView()->CurrentTool(), DrawingTool::Pen);
}

// Backspace, the arrows and Delete edit the text; an input method's finished
// text is typed text; Space starts a text at the keys' cursor; Esc gives it up.
TEST_P(ShapeToolTest, TextEditsWithTheKeysAndTakesAnInputMethodsText) {
    const BlockFont* font = InstalledBlockFont();
    ASSERT_NE(font, nullptr);
    ChooseTile(shMini, 1, 4);
    Action("textToolAction")->trigger();
    MoveToCell(0, 0);
    Key(Qt::Key_Space);
    QTest::keyClicks(StageView(), QStringLiteral("AXB"));
    Key(Qt::Key_Left);
    Key(Qt::Key_Backspace);  // X goes
    Key(Qt::Key_Home);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("字"));
    QCoreApplication::sendEvent(StageView(), &composed);
    Key(Qt::Key_End);
    Key(Qt::Key_Left);
    Key(Qt::Key_Delete);  // B goes
    Key(Qt::Key_Space);   // a space typed
    Key(Qt::Key_Return);
    const GlyphDots glyphs[] = {font->Glyph(U'字'), font->Glyph(U'A'), font->Glyph(U' ')};
    EXPECT_EQ(PaintedCells(), InRows(LayOutText(glyphs, {0, 0}).cells));
    // A text given up leaves the stage and the history as they were.
    Document().ClearCurrentStage();
    const QString caption = UndoCaption();
    ClickCell(5, 5);
    Type(QStringLiteral("ぴ"));
    QTest::keyClick(window, Qt::Key_Escape);
    Key(Qt::Key_Return);
    EXPECT_TRUE(PaintedCells().empty());
    EXPECT_EQ(UndoCaption(), caption);
    EXPECT_EQ(ViewPixel(5 * 8 + 4, 5 * 8 + 4), kGrey) << "the preview is gone";
}

// Each key redraws only the cells whose look changed: what it leaves over the
// view is what the whole text drawn anew shows.
TEST_P(ShapeToolTest, TextRedrawnByEachKeyLooksAsDrawnAnew) {
    ChooseTile(shMini, 7, 1);
    Action("textToolAction")->trigger();
    ClickCell(3, 2);
    QTest::keyClicks(StageView(), QStringLiteral("ABCDEF"));
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Up,
                              Qt::Key_Home, Qt::Key_Delete, Qt::Key_End, Qt::Key_Backspace})
        Key(key);
    Type(QStringLiteral("字あ"));
    const QImage keyed = StageView()->Picture();
    Redraw();  // the stage shown again: the tool draws itself anew
    EXPECT_EQ(keyed, StageView()->Picture());
    EXPECT_NE(keyed, CleanPicture());
}

// Text typed past the right edge wraps to the start column, a line below.
TEST_P(ShapeToolTest, TextWrapsAtTheStagesRightEdge) {
    const BlockFont* font = InstalledBlockFont();
    ASSERT_NE(font, nullptr);
    ChooseTile(shMini, 0, 4);
    Action("textToolAction")->trigger();
    ClickCell(4, 0);
    Type(QStringLiteral("ぴこらん"));
    Key(Qt::Key_Return);
    const GlyphDots glyphs[] = {font->Glyph(U'ぴ'), font->Glyph(U'こ'), font->Glyph(U'ら'),
                                font->Glyph(U'ん')};
    const TextLayout layout = LayOutText(glyphs, {4, 0});
    EXPECT_EQ(layout.origins[2], (picoran::CellPoint{4, 8}));
    EXPECT_EQ(PaintedCells(), InRows(layout.cells));
}

// Another tool chosen while typing places the text, as one step, and leaves
// no preview over the view; a click elsewhere places it and starts anew there.
TEST_P(ShapeToolTest, TextIsPlacedWhenTheToolChangesOrAnotherCellIsClicked) {
    ChooseTile(shMini, 2, 2);
    Action("textToolAction")->trigger();
    ClickCell(1, 1);
    Type(QStringLiteral("字"));
    ClickCell(12, 12);
    EXPECT_EQ(UndoCaption(), UndoCaptionOf("文字"));
    const std::vector<picoran::CellPoint> first = PaintedCells();
    EXPECT_FALSE(first.empty());
    Type(QStringLiteral("A"));
    Action("penToolAction")->trigger();
    EXPECT_GT(PaintedCells().size(), first.size());
    EXPECT_EQ(StageView()->Picture(), CleanPicture());
    Action("undoAction")->trigger();
    EXPECT_EQ(PaintedCells(), first);
}

INSTANTIATE_TEST_SUITE_P(, ShapeToolTest, kBothLanguages, LanguageName);

// Without the font the text tool's item is disabled and says why; its key
// chooses nothing. A font file that cannot be read leaves the tool chosen but
// saying so, and a click starts no text.
class TextToolWithoutFontTest : public EditorTest {
  public:
    void SetUp() override {
        const QString path = fontFile;
        SetBlockFontFinder([path] { return path; });
        EditorTest::SetUp();
    }
    void TearDown() override {
        EditorTest::TearDown();
        SetBlockFontFinder({});
    }
    QString fontFile;  // none by default
};

TEST_F(TextToolWithoutFontTest, ItsItemIsDisabledAndSaysWhy) {
    QAction* item = Action("textToolAction");
    EXPECT_FALSE(item->isEnabled());
    EXPECT_TRUE(item->statusTip().contains(QStringLiteral("fonts-misaki")));
    EXPECT_TRUE(item->text().startsWith(QStringLiteral("文字(&T) — ")));
    EXPECT_TRUE(item->text().contains(QStringLiteral("fonts-misaki")));
    StageView()->setFocus();
    QTest::keyClick(StageView(), Qt::Key_T);
    EXPECT_EQ(StageView()->CurrentTool(), DrawingTool::Pen);
}

class TextToolWithABrokenFontTest : public TextToolWithoutFontTest {
  public:
    void SetUp() override {
        const std::filesystem::path file = dir / "misaki_gothic.ttf";
        WriteBytes(file, {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'});
        fontFile = QString::fromStdString(file.string());
        TextToolWithoutFontTest::SetUp();
    }
    TempDir dir;
};

TEST_F(TextToolWithABrokenFontTest, SaysSoAndStartsNoText) {
    QAction* item = Action("textToolAction");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(StageView()->statusTip().contains(QStringLiteral("fonts-misaki")));
    ChooseTile(shMini, 1, 1);
    ClickCell(3, 3);
    QTest::keyClicks(StageView(), QStringLiteral("A"));
    QTest::keyClick(StageView(), Qt::Key_Return);
    EXPECT_EQ(CellAt(4, 3), kEmptyCell);
    EXPECT_FALSE(Action("undoAction")->isEnabled());
}

}  // namespace
}  // namespace picoran::test
