// The working document without any window: what each edit writes and reports,
// the modified mark, and whole documents read and written through files.
#include "editor/working_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "formats/file_io.h"
#include "formats/work_file.h"
#include "model/stage_cells.h"
#include "model/stage_operation_table.h"
#include "model/stage_ops.h"
#include "support/document_image.h"
#include "support/temp_dir.h"

namespace picoran {
namespace {

using test::ImageOf;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Every report in order, as one line each.
class Recorder : public DocumentObserver {
  public:
    std::vector<std::string> events;

    void CellWritten(int column, int row) override {
        events.push_back("cell " + std::to_string(column) + "," + std::to_string(row));
    }
    void StageEdited() override { events.push_back("edited"); }
    void StageShown() override { events.push_back("shown"); }
    void DocumentReplaced() override { events.push_back("replaced"); }
    void ModifiedChanged() override { events.push_back("modified"); }
    void NamesChanged() override { events.push_back("names"); }
    void StageCountChanged() override { events.push_back("count"); }
    void FileChanged() override { events.push_back("file"); }
    void HistoryChanged() override { events.push_back("history"); }

    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class WorkingDocumentTest : public ::testing::Test {
  protected:
    void SetUp() override { document.AddObserver(&recorder); }

    Cell CellAt(int stage, int column, int row) const {
        return GetCell(document.Record(), stage, column, row);
    }

    WorkingDocument document;
    Recorder recorder;
};

bool SameCell(const Cell& a, const Cell& b) {
    return a.color == b.color && a.shade == b.shade && a.kind == b.kind;
}

TEST_F(WorkingDocumentTest, StartsAsAnEmptyUnmodifiedDocumentShowingStageOne) {
    EXPECT_EQ(document.CurrentStage(), 0);
    EXPECT_EQ(document.StageCount(), kStageCount);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.FilePath().empty());
    EXPECT_FALSE(document.VersionRead().has_value());
    StageDocument empty{};
    ResetDocument(empty);
    EXPECT_EQ(ImageOf(document.Record()), ImageOf(empty));
}

// Cells are told as they are written, then the modified mark and the end of
// the edit; the step is recorded when the stroke ends.
TEST_F(WorkingDocumentTest, PlacingTellsEachCellThenTheEditAndMarksOnce) {
    document.SetCurrentStage(2);
    recorder.Take();
    document.BeginStroke();
    ASSERT_TRUE(document.Place({shYoko, 3, 1}, 5, 7));
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"cell 5,7", "cell 6,7", "modified", "edited"}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(document.CanUndo());
    document.EndStroke();
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"history"});
    EXPECT_STREQ(document.UndoName(), "ブロック配置");
    EXPECT_TRUE(SameCell(CellAt(2, 6, 7), {3, 1, ckYokoRight}));
    EXPECT_TRUE(SameCell(CellAt(0, 6, 7), kEmptyCell)) << "only the stage shown changes";

    // Out of reach: nothing written, nothing told.
    EXPECT_FALSE(document.Place({shYoko, 3, 1}, 23, 0));
    EXPECT_FALSE(document.MakeZeroPoint(0, 0));
    EXPECT_TRUE(recorder.Take().empty());
}

// Each kind of edit, what it does to the mark, and what it reports last; on a
// document whose stage 1 holds one block and whose other stages are empty.
TEST_F(WorkingDocumentTest, EachEditMarksTheDocumentAndAStrokeOnlyWhenItChangedSomething) {
    TempDir dir;
    struct Case {
        const char* name;
        void (*edit)(WorkingDocument&);
        bool marks;
        const char* last;  // the last report, or none
    };
    const Case cases[] = {
        {"operation", [](WorkingDocument& d) { d.Apply(StageOperations().back()); }, true,
         "edited"},
        {"exchange", [](WorkingDocument& d) { d.ExchangeWith(3); }, true, "shown"},
        {"clear", [](WorkingDocument& d) { d.ClearCurrentStage(); }, true, "edited"},
        {"move", [](WorkingDocument& d) { d.ReorderStage(0, 5); }, true, "shown"},
        {"move in place", [](WorkingDocument& d) { d.ReorderStage(4, 4); }, false, nullptr},
        {"stage file", [](WorkingDocument& d) { d.ReplaceCurrentStage(d.StageCells(5)); }, true,
         "shown"},
        {"restore", [](WorkingDocument& d) { d.SetStageCells(0, d.StageCells(5)); }, false,
         "shown"},
        {"picture",
         [](WorkingDocument& d) {
             d.ImportPicture({1, 1, {Rgb{255, 0, 0}}, {}}, {});
         },
         true, "edited"},
        {"count", [](WorkingDocument& d) { d.SetStageCount(3); }, true, "count"},
        // What leaves the bytes as they were is no step and no change.
        {"empty stroke",
         [](WorkingDocument& d) {
             d.BeginStroke();
             d.MakeZeroPoint(0, 0);
             d.EndStroke();
         },
         false, nullptr},
        {"eraser on an empty cell",
         [](WorkingDocument& d) {
             d.Place({shMini, -1, -1}, 9, 9);
         },
         false, nullptr},
        {"eraser stroke over empty cells",
         [](WorkingDocument& d) {
             d.BeginStroke();
             d.Place({shYoko, -1, -1}, 9, 9);
             d.Place({shTate, -1, -1}, 12, 12);
             d.Place({shMini, -1, -1}, 14, 12);
             d.EndStroke();
         },
         false, nullptr},
        {"the block placed again",
         [](WorkingDocument& d) {
             d.Place({shYoko, 3, 1}, 5, 7);
         },
         false, nullptr},
        {"every operation on an empty stage",
         [](WorkingDocument& d) {
             d.SetCurrentStage(2);
             for (const StageOperationEntry& operation : StageOperations()) d.Apply(operation);
         },
         false, "shown"},
        {"clear an empty stage",
         [](WorkingDocument& d) {
             d.SetCurrentStage(2);
             d.ClearCurrentStage();
         },
         false, "shown"},
        {"exchange with itself", [](WorkingDocument& d) { d.ExchangeWith(0); }, false, nullptr},
        {"exchange of two empty stages",
         [](WorkingDocument& d) {
             d.SetCurrentStage(2);
             d.ExchangeWith(3);
         },
         false, "shown"},
        {"the same stage file", [](WorkingDocument& d) { d.ReplaceCurrentStage(d.StageCells(0)); },
         false, nullptr},
        {"an empty region pasted",
         [](WorkingDocument& d) { d.PasteCells(d.TakeRegion(10, 10, 12, 12), 14, 14); }, false,
         nullptr},
        {"the same count", [](WorkingDocument& d) { d.SetStageCount(kStageCount); }, false,
         nullptr},
        {"theme", [](WorkingDocument& d) { d.SetThemeName("x"); }, true, "names"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.New();
        document.Place({shYoko, 3, 1}, 5, 7);
        // As read from a file, whose empty cells hold shade 0.
        document.SaveAs(dir / "one.wr2");
        document.Open(dir / "one.wr2");
        ASSERT_FALSE(document.IsModified());
        const std::vector<std::uint8_t> before = ImageOf(document.Record());
        recorder.Take();
        c.edit(document);
        EXPECT_EQ(document.IsModified(), c.marks);
        EXPECT_EQ(document.CanUndo(), c.marks);
        // Cells written as they were may be told, to be drawn again.
        std::erase_if(recorder.events,
                      [](const std::string& event) { return event.starts_with("cell "); });
        if (!c.last) {
            EXPECT_TRUE(recorder.events.empty());
        } else {
            ASSERT_FALSE(recorder.events.empty());
            EXPECT_EQ(recorder.events.back(), c.last);
        }
        // Restoring cells writes outside the history.
        if (c.marks || std::string_view(c.name) == "restore") continue;
        EXPECT_EQ(ImageOf(document.Record()), before);
        for (const char* told : {"history", "modified", "edited"})
            EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), told), 0) << told;
    }
}

// The ellipse, the gradient and the text: each one named step that undo takes
// back whole; the shapes follow the symmetry, the text never does.
TEST_F(WorkingDocumentTest, ShapesAndTextAreOneNamedStepEach) {
    const GlyphDots dots[] = {{2, {0xc0}}};  // two dots side by side
    const TextLayout text = LayOutText(dots, {3, 4});
    const struct {
        const char* step;
        bool (*draw)(WorkingDocument&, const TextLayout&);
        std::vector<Cell> cells;  // at (3,4), (4,4) and their left-right mirrors (20,4), (19,4)
    } cases[] = {
        {"楕円",
         [](WorkingDocument& d, const TextLayout&) {
             return d.DrawEllipse({shYoko, 2, 1}, {3, 4}, {4, 4}, false, Symmetry::LeftRight);
         },
         {{2, 1, ckYokoLeft}, {2, 1, ckYokoRight}, {2, 1, ckYokoRight}, {2, 1, ckYokoLeft}}},
        {"グラデーション",
         [](WorkingDocument& d, const TextLayout&) {
             return d.DrawGradient({shMini, 2, 6}, {3, 4}, {4, 4}, false, Symmetry::LeftRight);
         },
         {{2, 9, ckMini}, {2, 5, ckMini}, {2, 9, ckMini}, {2, 5, ckMini}}},
        {"文字",
         [](WorkingDocument& d, const TextLayout& t) {
             return d.WriteText({shMini, 4, 3}, t);
         },
         {{4, 3, ckMini}, {4, 3, ckMini}, kEmptyCell, kEmptyCell}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.step);
        document.New();
        const StagePlanes before = document.StageCells(0);
        ASSERT_TRUE(k.draw(document, text));
        EXPECT_STREQ(document.UndoName(), k.step);
        EXPECT_EQ((std::vector<Cell>{CellAt(0, 3, 4), CellAt(0, 4, 4), CellAt(0, 20, 4),
                                     CellAt(0, 19, 4)}),
                  k.cells);
        document.Undo();
        EXPECT_TRUE(document.StageCells(0) == before);
    }
}

// An empty cell read from a file holds shade 0, a new document's -1: erasing
// it leaves it as it is, and so does emptying a stage.
TEST_F(WorkingDocumentTest, TheEraserLeavesAnEmptyCellsShadeByte) {
    StagePlanes cells = document.StageCells(0);
    cells.Shades[4][4] = 0;
    document.SetStageCells(0, cells);
    document.BeginStroke();
    EXPECT_TRUE(document.Place({shMini, -1, -1}, 4, 4));
    EXPECT_FALSE(document.IsModified());
    document.EndStroke();
    document.ClearCurrentStage();
    EXPECT_EQ(document.StageCells(0), cells);
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.CanUndo());
}

TEST_F(WorkingDocumentTest, ExchangeSwapsTheStageShownWithTheOther) {
    ASSERT_TRUE(document.Place({shMini, 1, 0}, 0, 0));
    document.ExchangeWith(9);
    EXPECT_TRUE(SameCell(CellAt(0, 0, 0), kEmptyCell));
    EXPECT_TRUE(SameCell(CellAt(9, 0, 0), {1, 0, ckMini}));
}

// The moved stage is shown in its new place; the bytes of the whole record
// come back by undo and by the reverse move alike, names and count untouched.
TEST_F(WorkingDocumentTest, MoveShowsTheStageInItsNewPlaceAndTheReverseMoveUndoesIt) {
    for (int stage = 0; stage < kStageCount; ++stage) {
        document.SetCurrentStage(stage);
        ASSERT_TRUE(document.Place({shMini, stage % 9, 0}, stage, 0));
    }
    document.SetThemeName("theme");
    document.SetStageCount(6);
    const std::vector<std::uint8_t> start = ImageOf(document.Record());

    document.ReorderStage(11, 2);
    EXPECT_EQ(document.CurrentStage(), 2);
    EXPECT_STREQ(document.UndoName(), "ステージ移動");
    EXPECT_TRUE(SameCell(CellAt(2, 11, 0), {11 % 9, 0, ckMini}));
    EXPECT_TRUE(SameCell(CellAt(3, 2, 0), {2, 0, ckMini})) << "the ones between shift";
    EXPECT_TRUE(SameCell(CellAt(11, 10, 0), {1, 0, ckMini}));
    EXPECT_TRUE(SameCell(CellAt(12, 12, 0), {12 % 9, 0, ckMini})) << "the ones beyond stay";
    EXPECT_EQ(document.ThemeName(), "theme");
    EXPECT_EQ(document.StageCount(), 6);

    // Undo and redo show the moved stage where it is then.
    document.Undo();
    EXPECT_EQ(ImageOf(document.Record()), start);
    EXPECT_EQ(document.CurrentStage(), 11);
    document.Redo();
    EXPECT_EQ(document.CurrentStage(), 2);
    document.ReorderStage(2, 11);
    EXPECT_EQ(ImageOf(document.Record()), start);
    EXPECT_EQ(document.CurrentStage(), 11);
}

// A stage file is repaired as it comes in; a restore puts cells back as given.
TEST_F(WorkingDocumentTest, PutStageRepairsAndRestoreKeepsCellsAsGiven) {
    StagePlanes lone = document.StageCells(0);
    lone.Colors[4][4] = 2;
    lone.Shades[4][4] = 1;
    lone.Kinds[4][4] = ckYokoLeft;  // its right half is missing
    document.SetStageCells(0, lone);
    EXPECT_TRUE(SameCell(CellAt(0, 4, 4), {2, 1, ckYokoLeft}));
    document.ReplaceCurrentStage(lone);
    EXPECT_TRUE(SameCell(CellAt(0, 4, 4), {2, 1, ckMini}));
}

TEST_F(WorkingDocumentTest, StageShownAndCountStayInRange) {
    document.SetCurrentStage(16);
    document.SetCurrentStage(-1);
    EXPECT_EQ(document.CurrentStage(), 0);
    EXPECT_TRUE(recorder.Take().empty());
    document.SetStageCount(0);
    EXPECT_EQ(document.StageCount(), 1);
    document.SetStageCount(17);
    EXPECT_EQ(document.StageCount(), kStageCount);
}

// The select tool's edits on a stage of a few blocks: each is one step named
// for the menu, undo gives the bytes before and redo the bytes after.
TEST_F(WorkingDocumentTest, RegionEditsAreOneStepEachThatUndoAndRedoExactly) {
    document.SetCurrentStage(2);
    document.Place({shYoko, 1, 2}, 3, 3);
    document.Place({shTate, 4, 7}, 5, 2);
    document.Place({shMini, 6, 0}, 4, 4);
    const StageRegion region = document.TakeRegion(4, 3, 5, 4);  // cuts the horizontal block
    ASSERT_EQ(region.column, 3);
    ASSERT_EQ(region.row, 2);
    struct Case {
        const char* step;
        void (*edit)(WorkingDocument&, const StageRegion&);
    };
    const Case cases[] = {
        {"切り取り",
         [](WorkingDocument& d, const StageRegion& r) {
             d.ClearCells(r, WorkingDocument::ClearingStep::Cut);
         }},
        {"削除",
         [](WorkingDocument& d, const StageRegion& r) {
             d.ClearCells(r, WorkingDocument::ClearingStep::Delete);
         }},
        {"貼り付け", [](WorkingDocument& d, const StageRegion& r) { d.PasteCells(r, 4, 2); }},
        {"移動", [](WorkingDocument& d, const StageRegion& r) { d.MoveCells(r, 20, 21); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const auto before = ImageOf(document.Record());
        c.edit(document, region);
        const auto after = ImageOf(document.Record());
        EXPECT_NE(after, before);
        EXPECT_STREQ(document.UndoName(), c.step);
        document.Undo();
        EXPECT_EQ(ImageOf(document.Record()), before);
        EXPECT_EQ(document.CurrentStage(), 2);
        document.Redo();
        EXPECT_EQ(ImageOf(document.Record()), after);
        document.Undo();
    }
}

// A move gives what a cut and a paste give, in one step: one undo takes the
// stage back, also when the places overlap.
TEST_F(WorkingDocumentTest, AMoveIsACutAndAPasteInOneStep) {
    WorkingDocument apart;
    for (WorkingDocument* d : {&document, &apart}) {
        d->Place({shYoko, 1, 2}, 3, 3);
        d->Place({shTate, 4, 7}, 4, 4);
    }
    const StageRegion region = document.TakeRegion(3, 3, 4, 5);
    const auto before = ImageOf(document.Record());
    const std::size_t steps = document.History().StepCount();
    document.MoveCells(region, 4, 4);
    apart.ClearCells(region, WorkingDocument::ClearingStep::Cut);
    apart.PasteCells(region, 4, 4);
    EXPECT_EQ(ImageOf(document.Record()), ImageOf(apart.Record()));
    EXPECT_EQ(document.History().StepCount(), steps + 1);
    document.Undo();
    EXPECT_EQ(ImageOf(document.Record()), before);
}

class WorkingDocumentFileTest : public WorkingDocumentTest {
  protected:
    TempDir dir;
};

// Names travel as bytes: a name that is not valid text in any code page
// comes back unchanged, and the header takes the names and the count only
// when the file is written.
TEST_F(WorkingDocumentFileTest, OpenThenSaveKeepsNameBytesAndWritesTheHeader) {
    StageDocument written{};
    ResetDocument(written);
    const std::string oddName = "\x81\xff\x82";
    WriteName(written.ThemeName, oddName);
    WriteName(written.AuthorName, "author");
    written.LastStage = 4;
    written.Colors[3][1][2] = 6;
    written.Shades[3][1][2] = 2;
    WriteBytes(dir / "a.wr2", ImageOf(written));

    document.SetCurrentStage(3);
    recorder.Take();
    document.Open(dir / "a.wr2");
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"replaced"});
    EXPECT_EQ(document.CurrentStage(), 3) << "the stage shown stays";
    EXPECT_EQ(document.ThemeName(), oddName);
    EXPECT_EQ(document.ThemeNameAsRead(), oddName);
    EXPECT_EQ(document.AuthorName(), "author");
    EXPECT_EQ(document.StageCount(), 5);
    EXPECT_EQ(document.VersionRead(), kCurrentVersion);
    EXPECT_EQ(document.FilePath(), dir / "a.wr2");
    EXPECT_FALSE(document.IsModified());

    document.SetAuthorName("someone");
    document.SetStageCount(7);
    EXPECT_EQ(ReadName(document.Record().AuthorName), "author") << "not before a save";
    document.SaveAs(dir / "b.wr2");
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.FilePath(), dir / "b.wr2");
    StageDocument saved{};
    const std::vector<std::uint8_t> bytes = ReadBytes(dir / "b.wr2");
    ASSERT_EQ(bytes.size(), kDocumentSize);
    std::memcpy(Bytes(saved), bytes.data(), kDocumentSize);
    EXPECT_EQ(ReadName(saved.ThemeName), oddName);
    EXPECT_EQ(ReadName(saved.AuthorName), "someone");
    EXPECT_EQ(static_cast<int>(saved.LastStage), 6);
    EXPECT_EQ(saved.Colors[3][1][2], 6);
}

TEST_F(WorkingDocumentFileTest, ALegacyFileIsSavedBesideItselfAsAWorkFile) {
    std::vector<std::uint8_t> bytes(kLegacyFileSize, 0);
    bytes[12] = static_cast<std::uint8_t>(kLegacyVersion);  // little-endian, fits one byte
    WriteBytes(dir / "old.wrk", bytes);
    document.Open(dir / "old.wrk");
    EXPECT_EQ(document.FilePath(), dir / "old.wrk");
    EXPECT_EQ(document.SaveTarget(), dir / "old.wr2");
    EXPECT_EQ(document.VersionRead(), kCurrentVersion) << "converted into the current version";
    document.Save();
    EXPECT_EQ(ReadBytes(dir / "old.wrk"), bytes) << "the legacy file stays";
    EXPECT_EQ(ReadBytes(dir / "old.wr2").size(), kDocumentSize);
    EXPECT_EQ(document.FilePath(), dir / "old.wr2");
    EXPECT_EQ(document.SaveTarget(), dir / "old.wr2");
}

// A file is saved under its own name, a legacy one beside itself, and never
// over a file that the user did not choose or under a name that the programs
// would read as another kind of file: then Save has no target and asks.
TEST_F(WorkingDocumentFileTest, SaveTargetFollowsTheFilesName) {
    WriteBytes(dir / "taken.wr2", {1});
    const struct {
        const char* name;
        const char* target;  // nullptr: asks
    } cases[] = {
        {"a.wr2", "a.wr2"},     {"a.WR2", "a.WR2"},
        {"a.txt", "a.txt"},     {"noextension", "noextension"},
        {"a.wrk", "a.wr2"},     {"b.WRK", "b.wr2"},
        {"taken.wrk", nullptr}, {"taken.txt", "taken.txt"},
        {"a.sd2", nullptr},     {"a.BT2", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::filesystem::path> target = SaveTargetOf(dir / c.name);
        if (c.target)
            EXPECT_EQ(target, dir / c.target);
        else
            EXPECT_FALSE(target.has_value());
    }
    EXPECT_FALSE(SaveTargetOf({}).has_value()) << "a new document";
}

// A read or a write that fails leaves the document as it was.
TEST_F(WorkingDocumentFileTest, FailedReadsAndWritesChangeNothing) {
    ASSERT_TRUE(document.Place({shMini, 1, 0}, 0, 0));
    document.BeginStroke();
    const std::vector<std::uint8_t> before = ImageOf(document.Record());
    WriteBytes(dir / "short.wr2", std::vector<std::uint8_t>(100, 0));
    recorder.Take();

    EXPECT_THROW(document.Open(dir / "short.wr2"), FileError);
    EXPECT_THROW(document.Open(dir / "missing.wr2"), FileError);
    EXPECT_THROW(document.SaveAs(dir / "no-such-folder" / "x.wr2"), FileError);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.FilePath().empty());
    EXPECT_EQ(ImageOf(document.Record()), before);
}

TEST_F(WorkingDocumentFileTest, NewForgetsTheFileAndTheNames) {
    WriteBytes(dir / "a.wr2", ImageOf(document.Record()));
    document.Open(dir / "a.wr2");
    document.SetThemeName("t");
    document.SetCurrentStage(4);
    document.New();
    EXPECT_TRUE(document.FilePath().empty());
    EXPECT_EQ(document.ThemeName(), "");
    EXPECT_EQ(document.ThemeNameAsRead(), "");
    EXPECT_FALSE(document.VersionRead().has_value());
    EXPECT_EQ(document.CurrentStage(), 0);
    EXPECT_FALSE(document.IsModified());
}

// A theme whose work file is lost opens again: its stage data as an unnamed,
// unmodified document, the same record a save of it would have written.
TEST_F(WorkingDocumentFileTest, ThemeFileOpensAsAnUnnamedDocument) {
    document.Place(Brush{shYoko, 3, 2}, 4, 5);
    document.SetThemeName("theme");
    document.SetStageCount(1);
    document.ExportTheme(dir / "t.bt2");
    document.SaveAs(dir / "t.wr2");

    WorkingDocument read;
    read.SetCurrentStage(2);
    read.OpenTheme(dir / "t.bt2");
    // The header and the blocks as saved; the theme writes its empty cells'
    // shades its own way.
    const std::vector<std::uint8_t> saved = ReadBytes(dir / "t.wr2");
    StageDocument savedRecord{};
    std::memcpy(Bytes(savedRecord), saved.data(), kDocumentSize);
    EXPECT_EQ(std::memcmp(&read.Record(), &savedRecord, kHeaderSize), 0);
    EXPECT_EQ(std::memcmp(read.Record().Colors, savedRecord.Colors, kPlaneSize), 0);
    EXPECT_EQ(std::memcmp(read.Record().Kinds, savedRecord.Kinds, kPlaneSize), 0);
    EXPECT_TRUE(SameCell(GetCell(read.Record(), 0, 5, 5), GetCell(savedRecord, 0, 5, 5)));
    EXPECT_TRUE(read.FilePath().empty());
    EXPECT_FALSE(read.IsModified());
    EXPECT_EQ(read.ThemeName(), "theme");
    EXPECT_EQ(read.StageCount(), 1);
    EXPECT_EQ(read.CurrentStage(), 2) << "the stage shown stays";

    // A work file is not a theme file; nothing changes.
    EXPECT_THROW(read.OpenTheme(dir / "t.wr2"), FileError);
    EXPECT_EQ(read.ThemeName(), "theme");
}

}  // namespace
}  // namespace picoran
