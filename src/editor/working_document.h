// The working document: the one owner of the document record and of the state
// that belongs to it (stage shown, stages in use, names, file, modified mark,
// history). Every change of the document goes through its methods, is one step
// of the history, and is told to the observers: each cell written and each
// change of state.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/document_observer.h"
#include "editor/edit_history.h"
#include "editor/recovery_copy.h"
#include "formats/file_stamp.h"
#include "model/brush_placements.h"
#include "model/document.h"
#include "model/picture_conversion.h"
#include "model/placement.h"
#include "model/stage_operation_table.h"
#include "model/stage_region.h"
#include "model/text_placements.h"

namespace picoran {

// Where Save writes a work file without asking for a name: the file itself,
// whatever its name; for a legacy ".wrk", the ".wr2" beside it. None where the
// file's own name is one the programs read as another kind of file (".bt2",
// ".sd2"), where the ".wr2" beside a ".wrk" is there already (a file the user
// did not choose is never replaced), and for no file: then Save asks.
std::optional<std::filesystem::path> SaveTargetOf(const std::filesystem::path& file);

class WorkingDocument {
  public:
    // Starts as a new document.
    WorkingDocument();
    WorkingDocument(const WorkingDocument&) = delete;
    WorkingDocument& operator=(const WorkingDocument&) = delete;

    // Observers are told in the order they were added; they outlive the document
    // or remove themselves.
    void AddObserver(DocumentObserver* observer);
    void RemoveObserver(DocumentObserver* observer);

    // ---- What the document holds.
    const StageDocument& Record() const { return record_; }
    int CurrentStage() const { return currentStage_; }
    int StageCount() const { return stageCount_; }
    // The names as bytes in code page 932. Until edited they are the file's own
    // bytes, valid text or not.
    const std::string& ThemeName() const { return themeName_; }
    const std::string& AuthorName() const { return authorName_; }
    // The names as the last work file opened held them; empty for a new document.
    const std::string& ThemeNameAsRead() const { return themeNameAsRead_; }
    const std::string& AuthorNameAsRead() const { return authorNameAsRead_; }
    // The work file the document was read from or last saved to; empty for a
    // new document and for a theme's stage data.
    const std::filesystem::path& FilePath() const { return filePath_; }
    // Where Save writes without asking for a name (SaveTargetOf the file).
    std::optional<std::filesystem::path> SaveTarget() const;
    // The version the record held when the last work file was read (a legacy
    // file converts into the current version); none for a new document.
    std::optional<std::int32_t> VersionRead() const { return versionRead_; }
    // Whether the document differs from the state last saved or opened.
    bool IsModified() const { return modified_; }
    // Whether the file at FilePath() is no longer the one this document last
    // opened or saved there (when restored: as the recovery copy recorded it,
    // and always when it recorded nothing): written, replaced or made by
    // someone else since. False without a file, and when the file has gone:
    // nothing of anyone's would be written over.
    bool FileChangedOnDisk() const;

    // ---- Undo and redo. A step restores the document exactly as it was and
    // shows the stage it changed.
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // The short names of the steps that Undo and Redo would take (UTF-8).
    const char* UndoName() const { return history_.UndoName(); }
    const char* RedoName() const { return history_.RedoName(); }
    void Undo();
    void Redo();
    const EditHistory& History() const { return history_; }

    // ---- The stage shown (0..15; others are ignored).
    void SetCurrentStage(int stage);

    // ---- Edits at one cell of the stage shown, by the model's placement rules.
    // The edits between BeginStroke and EndStroke (a press and a release on
    // the stage view) are one step, and none when they changed nothing. An
    // edit outside a stroke is a step of its own.
    void BeginStroke();
    void EndStroke();
    // Under a symmetry each edit is also made at the mirrored places.
    bool Place(const Brush& brush, int column, int row, Symmetry symmetry = Symmetry::Off);
    bool MakeZeroPoint(int column, int row, Symmetry symmetry = Symmetry::Off);
    bool MakeOnePoint(int column, int row, Symmetry symmetry = Symmetry::Off);
    // What a right-click pick takes from the cell.
    Pick PickCell(int column, int row) const;

    // ---- The drawing tools at the stage shown; each is one step, and none when
    // it changed nothing. Returns whether a block was placed.
    bool DrawRectangle(const Brush& brush, CellPoint start, CellPoint end, bool outlineOnly,
                       Symmetry symmetry);
    bool DrawLine(const Brush& brush, CellPoint from, CellPoint to, Symmetry symmetry);
    // Fills the area of like cells around the seed.
    bool FillFrom(const Brush& brush, CellPoint seed, Symmetry symmetry);
    bool DrawEllipse(const Brush& brush, CellPoint start, CellPoint end, bool outlineOnly,
                     Symmetry symmetry);
    // The rectangle between the cells, or the area of like cells around the
    // start, in the brush's colour from its brightest step to its darkest.
    bool DrawGradient(const Brush& brush, CellPoint start, CellPoint end, bool connectedArea,
                      Symmetry symmetry);
    // A mini block of the brush's colour and shade on each cell, never mirrored.
    bool WriteText(const Brush& brush, const TextLayout& text);

    // ---- The select tool on the stage shown. A region is taken by the model's
    // rules (long blocks whole); each edit is one step.
    StageRegion TakeRegion(int column0, int row0, int column1, int row1) const;
    // Empties the region where it was taken, as the step of a cut or a delete.
    enum class ClearingStep { Cut, Delete };
    void ClearCells(const StageRegion& region, ClearingStep step);
    // Puts the region's blocks with its top-left at (column, row).
    void PasteCells(const StageRegion& region, int column, int row);
    // Lifts the region from where it was taken and puts it down at (column, row).
    void MoveCells(const StageRegion& region, int column, int row);

    // ---- Edits of the whole stage shown; each is one step, and none when it
    // leaves the bytes as they were.
    void Apply(const StageOperationEntry& operation);
    void ClearCurrentStage();
    // Swaps the stage shown with another stage: one step that restores both.
    void ExchangeWith(int otherStage);
    // Moves a stage to another place, the stages between closing the gap, and
    // shows it there: one step, none when the places are the same. The names
    // and the stage count stay.
    void ReorderStage(int from, int to);
    // Replaces the stage shown by the cells of a stage file, repaired.
    void ReplaceCurrentStage(const StagePlanes& cells);
    // Puts cells into a stage exactly as given, without repair, outside the
    // history: for arranging a document, not for the user's edits.
    void SetStageCells(int stage, const StagePlanes& cells);
    StagePlanes StageCells(int stage) const;
    // ---- Several stages at once, as the stage overview handles them; each is
    // one step, with the stage count following the stages in use.
    // A whole-stage operation on each listed stage; the stage shown stays
    // when it is one of them, else the first is shown.
    void ApplyToStages(const StageOperationEntry& operation, const std::vector<int>& stages);
    // How many more stages the stages in use have room for.
    int RoomForStages() const { return kStageCount - stageCount_; }
    // Puts the stages in at `at` (held within the stages in use and the place
    // after them), each repaired, and shows the first: the later stages move
    // down and the count grows by as many. False, changing nothing, when
    // there are none or more than RoomForStages().
    enum class InsertingStep { Paste, Drop };
    bool InsertStages(int at, const std::vector<StagePlanes>& stages, InsertingStep step);
    // Takes the listed stages out: the later ones move up, the count shrinks
    // by those in use taken (to one at least), and the place of the first
    // taken is shown.
    void RemoveStages(const std::vector<int>& stages, ClearingStep step);
    // Carries the listed stages together beside `target` (OrderAfterCarrying)
    // and shows the first of them; none when nothing moves.
    void CarryStages(const std::vector<int>& stages, int target);
    // Converts a picture into mini blocks on the stage shown: one step.
    void ImportPicture(const PixelGrid& picture, const PictureConversion& conversion);

    // ---- The header's values as edited; they reach the record at a save or export.
    // Consecutive typing in one name is one step.
    void SetThemeName(std::string bytes);
    void SetAuthorName(std::string bytes);
    // 1..16; stages beyond the count keep their blocks.
    void SetStageCount(int count);

    // ---- Whole documents. Reads and writes throw FileError; a failed read or
    // write changes nothing here.
    // An empty document showing stage 1, unnamed, unmodified.
    void New();
    // Reads a work file of any accepted version; the stage shown stays.
    void Open(const std::filesystem::path& path);
    // Reads the stage data of a theme file as an unnamed, unmodified document
    // (for a theme whose work file is lost); the stage shown stays.
    void OpenTheme(const std::filesystem::path& path);
    // Writes the work file to SaveTarget(), which must be there.
    void Save();
    void SaveAs(const std::filesystem::path& path);
    // Writes the theme file that the game loads.
    void ExportTheme(const std::filesystem::path& path);

    // ---- Recovery after a crash.
    // The whole state, as a recovery copy keeps it.
    RecoverySnapshot Snapshot() const;
    // The state of a recovery copy, modified and without history: saving
    // writes it to the work file it belonged to, asking first when that file
    // is no longer as the copy recorded it.
    void Restore(const RecoverySnapshot& snapshot);

  private:
    EditedValues Values() const { return {stageCount_, themeName_, authorName_}; }
    void SetValues(const EditedValues& values);
    // Runs a change of the listed stages and the edited values as one step;
    // false, and no step, when it left them as they were.
    template <class Change>
    bool RecordStep(const char* name, std::vector<int> stages, Change change,
                    TypedField typing = TypedField::None,
                    std::optional<int> shownAfterUndo = std::nullopt);
    void ApplyStep(const EditStep& step, bool undo);
    void SetName(TypedField field, std::string bytes);
    // A cell edit at the stage shown: within a stroke, or as a step of its own.
    template <class Edit>
    bool EditCell(const char* name, Edit edit);
    bool PlaceAll(const char* name, const Brush& brush, const std::vector<Placement>& placements,
                  Symmetry symmetry);
    void UpdateModified();
    // A document read from a file takes the place of this one, unmodified.
    void Replace(const StageDocument& read, std::filesystem::path filePath,
                 std::optional<FileStamp> stamp);
    // The header takes the edited values, as a save or an export writes them.
    void StoreEditedValues();
    template <class Event>
    void Tell(Event event);
    CellWritten TellWritten();

    StageDocument record_{};
    int currentStage_ = 0;
    int stageCount_ = kStageCount;
    std::string themeName_;
    std::string authorName_;
    std::string themeNameAsRead_;
    std::string authorNameAsRead_;
    std::filesystem::path filePath_;
    std::optional<FileStamp> fileStamp_;  // of filePath_ as last read, written or found
    std::optional<std::int32_t> versionRead_;
    bool modified_ = false;
    EditHistory history_;
    // The stroke in progress: its stage as it was, and what it has done so far.
    struct Stroke {
        int stage = 0;
        StagePlanes before{};
        const char* name = nullptr;  // set by its first edit
    };
    std::optional<Stroke> stroke_;
    std::vector<DocumentObserver*> observers_;
};

}  // namespace picoran
