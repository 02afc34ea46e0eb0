// The select tool with the real mouse and keys: choosing a rectangle, the
// clipboard's cells and picture, cut, delete, paste that follows the mouse,
// and moving by dragging inside the selection.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <functional>
#include <span>

#include "editor_fixture.h"
#include "formats/region_clipboard.h"
#include "support/document_image.h"
#include "ui/panels/arrow_spin_box.h"

namespace picoran::test {
namespace {

class SelectionToolTest : public EditorTest {
  public:
    void SetUp() override {
        EditorTest::SetUp();
        PutYoko(7, 5, 1, 2);  // the rectangle (4,4)-(7,7) cuts it
        PutTate(5, 6, 3, 4);
        Put(4, 4, 5, 6, ckMini);
        Put(9, 9, 6, 1, ckMini);  // outside
        QTest::keyClick(StageView(), Qt::Key_S);
        ASSERT_EQ(StageView()->CurrentTool(), DrawingTool::Select);
    }

    // Presses on one cell, drags over the cells between and releases on the other.
    void Drag(QPoint from, QPoint to) {
        MoveToCell(from.x(), from.y());
        Press(Qt::LeftButton, CellPoint(from.x(), from.y()));
        MoveToCell((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        MoveToCell(to.x(), to.y());
        Release(Qt::LeftButton, CellPoint(to.x(), to.y()));
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
    }
    StageRegion ClipboardRegion() const {
        const QByteArray& bytes = platform.ClipboardCellBytes;
        StageRegion region;
        EXPECT_EQ(DecodeRegion({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size())},
                               region),
                  RegionReadError::None);
        return region;
    }
    std::vector<std::uint8_t> Image() const { return ImageOf(Record()); }
};

// Ctrl+Insert puts the dragged rectangle, with the block its edge cuts, on the
// clipboard as cells and as the picture the stage view draws of them.
TEST_F(SelectionToolTest, CopyTakesTheRectangleWithWholeBlocksAndItsPicture) {
    Drag({7, 7}, {4, 4});
    const auto before = Image();
    Key(Qt::Key_Insert, Qt::ControlModifier);
    StageRegion expected = Document().TakeRegion(4, 4, 7, 7);
    ASSERT_EQ(expected.columns, 5);  // the horizontal block's right half at column 8
    StageRegion copied = ClipboardRegion();
    copied.column = expected.column;
    copied.row = expected.row;
    EXPECT_EQ(copied, expected);
    EXPECT_EQ(platform.Clipboard.size(), QSize(5 * 8, 4 * 8));
    const QImage stage = ExpectedStagePicture();
    EXPECT_EQ(platform.Clipboard.pixel(8 * 4 + 3, 8 + 3), stage.pixel(8 * 8 + 3, 8 * 5 + 3));
    EXPECT_EQ(Image(), before) << "copying changes nothing";
    EXPECT_FALSE(Document().IsModified());

    // The outline is dashed dark and light along the selection's edge.
    const QRgb edge = ViewPixel(4 * 8, 4 * 8 + 5);
    EXPECT_TRUE(edge == qRgb(0, 0, 0) || edge == qRgb(255, 255, 255));
    EXPECT_NE(ViewPixel(4 * 8, 4 * 8 + 5), ViewPixel(4 * 8, 4 * 8 + 7));
}

// Ctrl+X and Delete empty the selection's cells as one undoable step each;
// only the cut fills the clipboard.
TEST_F(SelectionToolTest, CutAndDeleteEmptyTheCellsInOneStep) {
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool copies;
    } cases[] = {{"cut", Qt::Key_X, Qt::ControlModifier, true},
                 {"delete", Qt::Key_Delete, {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.ClipboardCellBytes.clear();
        Key(Qt::Key_Escape);  // forgets the last case's selection, or a drag would move it
        Drag({4, 4}, {7, 7});
        const auto before = Image();
        Key(c.key, c.modifiers);
        EXPECT_EQ(CellAt(8, 5), kEmptyCell) << "the cut block goes whole";
        EXPECT_EQ(CellAt(5, 6), kEmptyCell);
        EXPECT_EQ(CellAt(9, 9), (Cell{6, 1, ckMini}));
        EXPECT_EQ(platform.ClipboardCellBytes.isEmpty(), !c.copies);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Image(), before);
    }
}

// With a menu open, Delete is the menu's key as its letters are: the
// selection below stays.
TEST_F(SelectionToolTest, DeleteInAnOpenMenuLeavesTheSelection) {
    Drag({4, 4}, {7, 7});
    const auto before = Image();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Key(Qt::Key_E, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu->windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(Image(), before);
    QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    Key(Qt::Key_Delete);
    EXPECT_EQ(CellAt(5, 6), kEmptyCell) << "once the menu is closed, Delete deletes";
}

// Shift+Insert floats the clipboard's cells under the mouse; a click puts them
// down there by the placement rules, Esc gives them up.
TEST_F(SelectionToolTest, PasteFollowsTheMouseUntilAClickPlacesIt) {
    Drag({4, 4}, {5, 5});
    Key(Qt::Key_Insert, Qt::ControlModifier);
    const StageRegion copied = ClipboardRegion();
    PutYoko(15, 10, 2, 2);  // the pasted mini block at (16, 10) cuts it
    const auto before = Image();

    MoveToCell(3, 3);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    MoveToCell(16, 10);
    EXPECT_EQ(Image(), before) << "nothing is placed until the click";
    EXPECT_EQ(Panel(0), QStringLiteral("左クリック：貼り付け　Esc：取りやめ"));
    const QImage cells = ToQImage(render::RenderRegion(copied));
    EXPECT_EQ(ViewPixel(16 * 8 + 3, 10 * 8 + 3), cells.pixel(3, 3));
    // The box stays on the stage: at the corner its last cells lie in column 23.
    MoveToCell(23, 23);
    EXPECT_EQ(ViewPixel(23 * 8 + 3, 23 * 8 + 3),
              cells.pixel(copied.columns * 8 - 5, copied.rows * 8 - 5));

    MoveToCell(16, 10);
    Press(Qt::LeftButton, CellPoint(16, 10));
    Release(Qt::LeftButton, CellPoint(16, 10));
    StageDocument expected{};
    std::memcpy(&expected, before.data(), kDocumentSize);
    PasteRegion(expected, CurrentStage(), copied, 16, 10);
    EXPECT_EQ(Image(), ImageOf(expected));
    EXPECT_EQ(CellAt(15, 10), (Cell{2, 2, ckMini}));
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("元に戻す(&U): 貼り付け"));
    EXPECT_EQ(Panel(0),
              QStringLiteral("ドラッグ：範囲を選択　選択の中をドラッグ：移動　Esc：選択をやめる"));
    MoveToCell(2, 2);
    EXPECT_EQ(Image(), ImageOf(expected)) << "the paste ended with the click";

    Key(Qt::Key_Insert, Qt::ShiftModifier);
    MoveToCell(0, 20);
    Key(Qt::Key_Escape);
    Press(Qt::LeftButton, CellPoint(0, 20));
    Release(Qt::LeftButton, CellPoint(0, 20));
    EXPECT_EQ(Image(), ImageOf(expected));
}

TEST_F(SelectionToolTest, ClipboardWithoutCellsOrWithDamagedCellsPastesNothing) {
    const auto before = Image();
    for (const QByteArray& bytes : {QByteArray(), QByteArray("PCRG\x01\x01\x01\x02xyz", 11)}) {
        platform.ClipboardCellBytes = bytes;
        Key(Qt::Key_Insert, Qt::ShiftModifier);
        ClickCell(10, 10);
    }
    EXPECT_EQ(platform.Messages,
              (std::vector<QString>{QStringLiteral("クリップボードにブロックがありません。"),
                                    QStringLiteral("クリップボードのブロックを読めません。")}));
    EXPECT_EQ(Image(), before);
}

// Dragging inside the selection moves its cells in one step; the selection
// goes along and can be moved again.
TEST_F(SelectionToolTest, DraggingInsideTheSelectionMovesIt) {
    Drag({4, 4}, {7, 7});
    const StageRegion taken = Document().TakeRegion(4, 4, 7, 7);
    const auto before = Image();
    Drag({8, 5}, {10, 6});  // by the cut block's far half: two right, one down
    StageDocument expected{};
    std::memcpy(&expected, before.data(), kDocumentSize);
    MoveRegion(expected, CurrentStage(), taken, taken.column + 2, taken.row + 1);
    EXPECT_EQ(Image(), ImageOf(expected));
    EXPECT_EQ(CellAt(10, 6), (Cell{1, 2, ckYokoRight}));
    EXPECT_EQ(Action("undoAction")->text(), QStringLiteral("元に戻す(&U): 移動"));

    Drag({6, 5}, {6, 4});
    EXPECT_EQ(CellAt(6, 4), (Cell{5, 6, ckMini}));
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Image(), before);
}

// An undo while the cells are lifted changes the stage under them: they are
// let go where they were, and the release moves nothing.
TEST_F(SelectionToolTest, UndoWhileCellsAreLiftedLetsThemGo) {
    Drag({4, 4}, {7, 7});
    Document().BeginStroke();
    ASSERT_TRUE(Document().Place(Brush{shMini, 3, 3}, 20, 20));
    Document().EndStroke();
    MoveToCell(5, 5);
    Press(Qt::LeftButton, CellPoint(5, 5));
    MoveToCell(5, 8);
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(CellAt(20, 20), kEmptyCell);
    const auto undone = Image();
    Release(Qt::LeftButton, CellPoint(5, 8));
    EXPECT_EQ(Image(), undone);
}

// The 編集 items that need a selection are greyed without one; Esc and choosing
// another tool forget the selection and take its outline off the view.
TEST_F(SelectionToolTest, SelectionItemsAndOutlineLastAsLongAsTheSelection) {
    const auto expectItems = [this](bool enabled) {
        for (const char* item : {"cutAction", "copyAction", "deleteAction"})
            EXPECT_EQ(Action(item)->isEnabled(), enabled) << item;
        EXPECT_TRUE(Action("pasteAction")->isEnabled());
    };
    // Whether the view differs from the stage's picture where cells (10,10)-(12,11) are.
    const auto outlined = [this] {
        const QRect selected(10 * 8, 10 * 8, 3 * 8, 2 * 8);
        return ShownPicture().copy(selected) != ExpectedStagePicture().copy(selected);
    };
    expectItems(false);
    const struct {
        const char* name;
        std::function<void()> forget;
    } ways[] = {{"Esc", [this] { Key(Qt::Key_Escape); }},
                {"another tool", [this] { QTest::keyClick(StageView(), Qt::Key_R); }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        QTest::keyClick(StageView(), Qt::Key_S);
        Drag({10, 10}, {12, 11});
        expectItems(true);
        EXPECT_TRUE(outlined());
        way.forget();
        expectItems(false);
        MoveToCell(20, 20);
        EXPECT_FALSE(outlined());
        // Delete with nothing selected changes nothing.
        const auto before = Image();
        Key(Qt::Key_Delete);
        EXPECT_EQ(Image(), before);
    }
}

// The selection stays on the view while another stage is shown, so blocks
// copied in one stage paste into another; the first stage stays as it was.
TEST_F(SelectionToolTest, CellsCopiedInOneStagePasteIntoAnother) {
    Drag({4, 4}, {7, 7});
    Key(Qt::Key_Insert, Qt::ControlModifier);
    const StageRegion copied = ClipboardRegion();
    const auto firstStage = Document().StageCells(0);

    Find<ArrowSpinBox>(window, "stageSpin")->setValue(3);
    ASSERT_EQ(CurrentStage(), 2);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    ClickCell(0, 0);
    EXPECT_EQ(CellAt(0, 0), copied.At(0, 0));
    EXPECT_EQ(CellAt(0, 0), (Cell{5, 6, ckMini}));
    EXPECT_EQ(CellAt(4, 1), (Cell{1, 2, ckYokoRight}));
    EXPECT_EQ(Document().StageCells(0), firstStage);
}

}  // namespace
}  // namespace picoran::test
