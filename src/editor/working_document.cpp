/*
 * Holds the document being edited and leads each change through the history, the modified flag and
 * the observers. Drawing goes through EditCell, which gathers edits into a stroke that EndStroke
 * turns into one step; the other undoable changes go through RecordStep, which compares the
 * document before and after. Undo and Redo put the recorded cells and values back through
 * ApplyStep. Names and stage count live beside the record and reach its header only at a save or
 * an export. Whatever replaces the document, such as New, Open or Restore, drops the open stroke
 * and clears the history.
 */
#include "editor/working_document.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "formats/theme_file.h"
#include "formats/work_file.h"
#include "model/stage_ops.h"
#include "model/stage_planes.h"
#include "model/stage_ranges.h"
#include "model/translatable.h"

namespace picoran {

namespace {

// The short names of the steps, as the undo and redo items show them; the
// windows translate them in the context kUndoStepTexts.
constexpr const char* kPlaceStep = PICORAN_TRANSLATABLE("UndoStep", "ブロック配置");
constexpr const char* kEraseStep = PICORAN_TRANSLATABLE("UndoStep", "ブロック消去");
constexpr const char* kZeroPointStep = PICORAN_TRANSLATABLE("UndoStep", "0ポイント化");
constexpr const char* kOnePointStep = PICORAN_TRANSLATABLE("UndoStep", "1ポイント化");
constexpr const char* kRectangleStep = PICORAN_TRANSLATABLE("UndoStep", "矩形");
constexpr const char* kLineStep = PICORAN_TRANSLATABLE("UndoStep", "直線");
constexpr const char* kFillStep = PICORAN_TRANSLATABLE("UndoStep", "塗りつぶし");
constexpr const char* kEllipseStep = PICORAN_TRANSLATABLE("UndoStep", "楕円");
constexpr const char* kGradientStep = PICORAN_TRANSLATABLE("UndoStep", "グラデーション");
constexpr const char* kTextStep = PICORAN_TRANSLATABLE("UndoStep", "文字");
constexpr const char* kClearStep = PICORAN_TRANSLATABLE("UndoStep", "ステージ消去");
constexpr const char* kExchangeStep = PICORAN_TRANSLATABLE("UndoStep", "ステージ交換");
// Shared by ReorderStage and CarryStages, which both move stages to other places.
constexpr const char* kStageMoveStep = PICORAN_TRANSLATABLE("UndoStep", "ステージ移動");
constexpr const char* kStageFileStep = PICORAN_TRANSLATABLE("UndoStep", "単体ステージ読み込み");
constexpr const char* kPictureStep = PICORAN_TRANSLATABLE("UndoStep", "ビットマップ変換");
constexpr const char* kCutStep = PICORAN_TRANSLATABLE("UndoStep", "切り取り");
constexpr const char* kDeleteStep = PICORAN_TRANSLATABLE("UndoStep", "削除");
constexpr const char* kPasteStep = PICORAN_TRANSLATABLE("UndoStep", "貼り付け");
constexpr const char* kMoveStep = PICORAN_TRANSLATABLE("UndoStep", "移動");
constexpr const char* kStagesPasteStep = PICORAN_TRANSLATABLE("UndoStep", "ステージ貼り付け");
constexpr const char* kStagesDropStep = PICORAN_TRANSLATABLE("UndoStep", "ステージ挿入");
constexpr const char* kStagesCutStep = PICORAN_TRANSLATABLE("UndoStep", "ステージ切り取り");
constexpr const char* kStagesDeleteStep = PICORAN_TRANSLATABLE("UndoStep", "ステージ削除");
constexpr const char* kStageCountStep = PICORAN_TRANSLATABLE("UndoStep", "ステージ総数変更");
constexpr const char* kThemeNameStep = PICORAN_TRANSLATABLE("UndoStep", "テーマ名変更");
constexpr const char* kAuthorNameStep = PICORAN_TRANSLATABLE("UndoStep", "作者名変更");

// Whether the file's extension is `extension` (lower case, with its dot) in any letter case.
bool HasExtension(const std::filesystem::path& path, std::string_view extension) {
    const std::u8string name = path.extension().u8string();
    // With both ends given, std::equal also compares the lengths: ".WRK" matches ".wrk", but
    // ".wrk2" doesn't.
    return std::equal(
        name.begin(), name.end(), extension.begin(), extension.end(), [](char8_t a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
        });
}

// Whether anything at all is at the path, a dangling symbolic link included.
bool Taken(const std::filesystem::path& path) {
    // The link itself is looked at, not its target. An error other than "not found" gives another
    // type, so a path that can't be examined counts as taken.
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

WorkingDocument::WorkingDocument() { ResetDocument(record_); }

// The pointer is kept, not owned: an observer has to be removed before it is destroyed. One added
// twice is told twice, and RemoveObserver takes out both entries.
void WorkingDocument::AddObserver(DocumentObserver* observer) { observers_.push_back(observer); }

void WorkingDocument::RemoveObserver(DocumentObserver* observer) {
    std::erase(observers_, observer);
}

template <class Event>
void WorkingDocument::Tell(Event event) {
    // Observers are told in the order they were added. The loop runs over observers_ itself, so a
    // handler should not add or remove observers.
    for (DocumentObserver* observer : observers_) (observer->*event)();
}

// The returned function holds this document's address and is meant for the call it is passed to.
// It is given only to edits of the stage shown, since CellWritten carries no stage number.
CellWritten WorkingDocument::TellWritten() {
    return [this](int column, int row) {
        for (DocumentObserver* observer : observers_) observer->CellWritten(column, row);
    };
}

void WorkingDocument::UpdateModified() {
    // A stroke that has written cells counts as a change until it ends.
    const bool modified = !history_.AtSaved() || (stroke_ && stroke_->name);
    // Called after many edits, but the observers hear only of a real change of the flag.
    if (modified_ == modified) return;
    modified_ = modified;
    Tell(&DocumentObserver::ModifiedChanged);
}

// Tells nobody; each caller tells the observers what fits its own case.
void WorkingDocument::SetValues(const EditedValues& values) {
    stageCount_ = values.stageCount;
    themeName_ = values.themeName;
    authorName_ = values.authorName;
}

// Runs `change` as one undoable step. `stages` must list each stage whose cells may change,
// because undo restores only those, and its first entry is the stage shown after redo. Returns
// false, with nothing pushed, when cells and values end up as they were. Callers tell the stage,
// name or count events themselves.
template <class Change>
bool WorkingDocument::RecordStep(const char* name, std::vector<int> stages, Change change,
                                 TypedField typing, std::optional<int> shownAfterUndo) {
    // An open stroke becomes its own step first, so the history keeps the order in which things
    // were done and the copies below don't mix the two.
    EndStroke();
    EditStep step;
    step.name = name;
    step.typing = typing;
    step.shownAfterUndo = shownAfterUndo;
    step.before = Values();
    for (int stage : stages) step.stages.push_back({stage, picoran::CopyStage(record_, stage), {}});
    change();
    for (StageChange& changed : step.stages)
        changed.after = picoran::CopyStage(record_, changed.stage);
    step.after = Values();
    // A change that leaves the bytes as they were is no step and no change.
    const bool changed =
        step.after != step.before ||
        std::any_of(step.stages.begin(), step.stages.end(),
                    [](const StageChange& stage) { return !(stage.after == stage.before); });
    if (!changed) return false;
    history_.Push(std::move(step));
    UpdateModified();
    Tell(&DocumentObserver::HistoryChanged);
    return true;
}

void WorkingDocument::SetCurrentStage(int stage) {
    if (!IsStageIndex(stage)) return;
    // The stroke belongs to the stage it began on, so it ends before another one is shown.
    // Changing the stage shown is no step of the history.
    EndStroke();
    currentStage_ = stage;
    Tell(&DocumentObserver::StageShown);
}

void WorkingDocument::BeginStroke() {
    EndStroke();
    // The name stays null until an edit really changes cells; a stroke without a name leaves no
    // step.
    stroke_ = Stroke{currentStage_, picoran::CopyStage(record_, currentStage_), nullptr};
}

void WorkingDocument::EndStroke() {
    if (!stroke_) return;
    const Stroke stroke = std::move(*stroke_);
    // Cleared before UpdateModified runs, so that the flag then depends on the history alone.
    stroke_.reset();
    const StagePlanes after = picoran::CopyStage(record_, stroke.stage);
    // A stroke whose last edits brought the first cells back leaves no step, and the modified flag
    // falls back to what the history says.
    if (stroke.name && !(after == stroke.before)) {
        EditStep step;
        step.name = stroke.name;
        step.stages.push_back({stroke.stage, stroke.before, after});
        // Strokes change only cells, so the header values are the same on both sides.
        step.before = step.after = Values();
        history_.Push(std::move(step));
        Tell(&DocumentObserver::HistoryChanged);
    }
    UpdateModified();
}

// Runs one edit of the stage shown, inside the open stroke or in a stroke of its own. Five calls
// between BeginStroke and EndStroke thus make one step, while a single call outside makes one by
// itself. The result is what `edit` reports, which can be true even when the cells stay the same.
template <class Edit>
bool WorkingDocument::EditCell(const char* name, Edit edit) {
    const bool alone = !stroke_;
    if (alone) BeginStroke();
    const StagePlanes before = picoran::CopyStage(record_, currentStage_);
    const bool edited = edit();
    if (edited && !(picoran::CopyStage(record_, currentStage_) == before)) {
        // The first edit that changes cells names the whole stroke; later ones with another name
        // don't rename it.
        if (!stroke_->name) stroke_->name = name;
        UpdateModified();
        Tell(&DocumentObserver::StageEdited);
    }
    if (alone) EndStroke();
    return edited;
}

// The common way of the shape tools: they work out their placements first, and all of them are
// placed in one edit.
bool WorkingDocument::PlaceAll(const char* name, const Brush& brush,
                               const std::vector<Placement>& placements, Symmetry symmetry) {
    return EditCell(name, [&] {
        return PlaceBlocks(record_, currentStage_, brush, placements, symmetry, TellWritten());
    });
}

bool WorkingDocument::Place(const Brush& brush, int column, int row, Symmetry symmetry) {
    return PlaceAll(brush.IsEraser() ? kEraseStep : kPlaceStep, brush,
                    {{brush.shape, {column, row}}}, symmetry);
}

namespace {

// A point mode at the cell and at its mirrored cells; whether any block changed.
template <class PointMode>
bool PointsAtSymmetric(PointMode mode, StageDocument& record, int stage, CellPoint cell,
                       Symmetry symmetry, const CellWritten& written) {
    bool changed = false;
    for (const CellPoint place : SymmetricAnchors(symmetry, shMini, cell))
        changed = mode(record, stage, place.column, place.row, written) || changed;
    return changed;
}

}  // namespace

bool WorkingDocument::MakeZeroPoint(int column, int row, Symmetry symmetry) {
    return EditCell(kZeroPointStep, [&] {
        return PointsAtSymmetric(ZeroPointAt, record_, currentStage_, {column, row}, symmetry,
                                 TellWritten());
    });
}

bool WorkingDocument::MakeOnePoint(int column, int row, Symmetry symmetry) {
    return EditCell(kOnePointStep, [&] {
        return PointsAtSymmetric(OnePointAt, record_, currentStage_, {column, row}, symmetry,
                                 TellWritten());
    });
}

bool WorkingDocument::DrawRectangle(const Brush& brush, CellPoint start, CellPoint end,
                                    bool outlineOnly, Symmetry symmetry) {
    return PlaceAll(kRectangleStep, brush,
                    RectanglePlacements(brush.shape, start, end, outlineOnly), symmetry);
}

bool WorkingDocument::DrawLine(const Brush& brush, CellPoint from, CellPoint to,
                               Symmetry symmetry) {
    return PlaceAll(kLineStep, brush, LinePlacements(brush.shape, from, to), symmetry);
}

bool WorkingDocument::FillFrom(const Brush& brush, CellPoint seed, Symmetry symmetry) {
    // The area is worked out from the cells as they are before anything is placed, as the
    // arguments are evaluated before PlaceAll runs.
    return PlaceAll(kFillStep, brush, FillPlacements(record_, currentStage_, brush.shape, seed),
                    symmetry);
}

bool WorkingDocument::DrawEllipse(const Brush& brush, CellPoint start, CellPoint end,
                                  bool outlineOnly, Symmetry symmetry) {
    return PlaceAll(kEllipseStep, brush, EllipsePlacements(brush.shape, start, end, outlineOnly),
                    symmetry);
}

bool WorkingDocument::DrawGradient(const Brush& brush, CellPoint start, CellPoint end,
                                   bool connectedArea, Symmetry symmetry) {
    // All bands are taken from the untouched stage. Worked out between the placements, a later
    // band would see the blocks of the earlier ones.
    const GradientBands bands =
        GradientPlacements(record_, currentStage_, brush.shape, start, end, connectedArea);
    return EditCell(kGradientStep, [&] {
        bool placed = false;
        // One band for each brightness step, all within one edit, so a single undo removes the
        // whole gradient. As with the mirrored points, PlaceBlocks stands before `placed` so that
        // no band is skipped.
        for (int step = 0; step < kBrightnessSteps; ++step)
            placed = PlaceBlocks(record_, currentStage_, GradientBrush(brush, step),
                                 bands[static_cast<std::size_t>(step)], symmetry, TellWritten()) ||
                     placed;
        return placed;
    });
}

bool WorkingDocument::WriteText(const Brush& brush, const TextLayout& text) {
    return PlaceAll(kTextStep, brush, TextPlacements(text), Symmetry::Off);
}

Pick WorkingDocument::PickCell(int column, int row) const {
    return picoran::PickAt(record_, currentStage_, column, row);
}

StageRegion WorkingDocument::TakeRegion(int column0, int row0, int column1, int row1) const {
    return ExtractRegion(record_, currentStage_, column0, row0, column1, row1);
}

// `step` chooses only the name that undo shows; the cells are cleared the same way for both. The
// single cells are told while they are written, and StageEdited follows once the step is recorded.
void WorkingDocument::ClearCells(const StageRegion& region, ClearingStep step) {
    if (RecordStep(step == ClearingStep::Cut ? kCutStep : kDeleteStep, {currentStage_},
                   [&] { ClearRegion(record_, currentStage_, region, TellWritten()); }))
        Tell(&DocumentObserver::StageEdited);
}

void WorkingDocument::PasteCells(const StageRegion& region, int column, int row) {
    if (RecordStep(kPasteStep, {currentStage_}, [&] {
            picoran::PasteRegion(record_, currentStage_, region, column, row, TellWritten());
        }))
        Tell(&DocumentObserver::StageEdited);
}

void WorkingDocument::MoveCells(const StageRegion& region, int column, int row) {
    if (RecordStep(kMoveStep, {currentStage_}, [&] {
            picoran::MoveRegion(record_, currentStage_, region, column, row, TellWritten());
        }))
        Tell(&DocumentObserver::StageEdited);
}

void WorkingDocument::Apply(const StageOperationEntry& operation) {
    if (RecordStep(operation.stepName, {currentStage_},
                   [&] { operation.apply(record_, currentStage_, TellWritten()); }))
        Tell(&DocumentObserver::StageEdited);
}

void WorkingDocument::ClearCurrentStage() {
    if (RecordStep(kClearStep, {currentStage_},
                   [&] { picoran::ClearStage(record_, currentStage_, TellWritten()); }))
        Tell(&DocumentObserver::StageEdited);
}

void WorkingDocument::ExchangeWith(int otherStage) {
    if (!IsStageIndex(otherStage)) return;
    // Listed once when a stage is exchanged with itself, so the step never holds the same stage
    // twice.
    std::vector<int> stages{currentStage_};
    if (otherStage != currentStage_) stages.push_back(otherStage);
    // The exchange tells no single cells, so the whole stage is announced as shown again.
    if (RecordStep(kExchangeStep, stages,
                   [&] { ExchangeStages(record_, currentStage_, otherStage); }))
        Tell(&DocumentObserver::StageShown);
}

void WorkingDocument::ReorderStage(int from, int to) {
    if (!IsStageIndex(from) || !IsStageIndex(to) || from == to) return;
    // The moved stage first: redo shows its new place, undo its old one.
    std::vector<int> stages{to};
    // The stages between the two places shift by one, so they are recorded too. Moving 2 to 5
    // gives the list 5, 2, 3, 4, and undo shows stage 2.
    for (int stage = std::min(from, to); stage <= std::max(from, to); ++stage)
        if (stage != to) stages.push_back(stage);
    RecordStep(
        kStageMoveStep, stages, [&] { picoran::MoveStage(record_, from, to); }, TypedField::None,
        from);
    // Set even when no step was recorded: between stages with equal cells the bytes don't change,
    // but the stage shown still follows the move.
    currentStage_ = to;
    Tell(&DocumentObserver::StageShown);
}

void WorkingDocument::ReplaceCurrentStage(const StagePlanes& cells) {
    if (RecordStep(kStageFileStep, {currentStage_},
                   [&] { picoran::PutStage(record_, currentStage_, cells); }))
        Tell(&DocumentObserver::StageShown);
}

// Writes the cells without a history step and without touching the modified flag. Undoing a step
// that holds this stage puts that step's own cells over them.
void WorkingDocument::SetStageCells(int stage, const StagePlanes& cells) {
    if (!IsStageIndex(stage)) return;
    EndStroke();
    picoran::RestoreStage(record_, stage, cells);
    if (stage == currentStage_) Tell(&DocumentObserver::StageShown);
}

StagePlanes WorkingDocument::StageCells(int stage) const {
    return picoran::CopyStage(record_, stage);
}

void WorkingDocument::ApplyToStages(const StageOperationEntry& operation,
                                    const std::vector<int>& stages) {
    std::vector<int> changed = SortedStages(stages);
    if (changed.empty()) return;
    const auto shown = std::find(changed.begin(), changed.end(), currentStage_);
    // The stage shown goes to the front, so it stays shown now and after a redo. With 1, 4, 7 in
    // the list and 7 shown, the order becomes 7, 4, 1; with 2 shown nothing is swapped and stage 1
    // is shown afterwards.
    if (shown != changed.end()) std::iter_swap(changed.begin(), shown);
    RecordStep(operation.stepName, changed, [&] {
        // Most of these stages aren't the one on screen, so no cell is told; StageShown below
        // covers the one that is.
        for (int stage : changed) operation.apply(record_, stage, {});
    });
    currentStage_ = changed.front();
    Tell(&DocumentObserver::StageShown);
}

namespace {

// The places from `first` to the last, `shown` first: what a step that moves
// the stages from `first` on records.
std::vector<int> PlacesFrom(int first, int shown) {
    // With 16 stages, first 13 and shown 14 give 14, 13, 15.
    std::vector<int> places{shown};
    for (int stage = first; stage < kStageCount; ++stage)
        if (stage != shown) places.push_back(stage);
    return places;
}

}  // namespace

// Puts the stages in at a place and shows the first of them. Returns false and changes nothing
// when the list is empty or larger than the room left.
bool WorkingDocument::InsertStages(int at, const std::vector<StagePlanes>& stages,
                                   InsertingStep step) {
    const int count = static_cast<int>(stages.size());
    if (count == 0 || count > RoomForStages()) return false;
    // The place right after the last stage in use is allowed and appends; anything further would
    // leave a gap.
    at = std::clamp(at, 0, stageCount_);
    // Each stage from `at` on may shift, so all of them are recorded. currentStage_ is read here
    // while it still names the old stage, which is what undo shows. The count grows, so this is
    // always a step.
    RecordStep(
        step == InsertingStep::Paste ? kStagesPasteStep : kStagesDropStep, PlacesFrom(at, at),
        [&] {
            picoran::InsertStages(record_, at, stages);
            stageCount_ += count;
        },
        TypedField::None, currentStage_);
    currentStage_ = at;
    Tell(&DocumentObserver::StageShown);
    Tell(&DocumentObserver::StageCountChanged);
    return true;
}

void WorkingDocument::RemoveStages(const std::vector<int>& stages, ClearingStep step) {
    const std::vector<int> removed = SortedStages(stages);
    if (removed.empty()) return;
    // Only stages within the count lower it; the list may also hold places behind the last one in
    // use.
    const int inUse = static_cast<int>(
        std::count_if(removed.begin(), removed.end(), [&](int s) { return s < stageCount_; }));
    const int countAfter = std::max(1, stageCount_ - inUse);
    // Of 5 stages, removing 3 and 4 leaves a count of 3 and shows stage 2, the new last one. Undo
    // goes to 3, the first stage that comes back. Removing all five leaves a count of 1 and shows
    // stage 0.
    const int shown = std::min(removed.front(), countAfter - 1);
    RecordStep(
        step == ClearingStep::Cut ? kStagesCutStep : kStagesDeleteStep,
        PlacesFrom(std::min(removed.front(), shown), shown),
        [&] {
            picoran::RemoveStages(record_, removed);
            stageCount_ = countAfter;
        },
        TypedField::None, removed.front());
    currentStage_ = shown;
    Tell(&DocumentObserver::StageShown);
    Tell(&DocumentObserver::StageCountChanged);
}

void WorkingDocument::CarryStages(const std::vector<int>& stages, int target) {
    const StageOrder order = OrderAfterCarrying(stages, target);
    // order[place] is the stage that goes to that place, so a sorted order moves nothing and is no
    // step.
    if (std::is_sorted(order.begin(), order.end())) return;
    const std::vector<int> carried = SortedStages(stages);
    // The place where the first carried stage lands; it is shown now and after a redo.
    const int first =
        static_cast<int>(std::find(order.begin(), order.end(), carried.front()) - order.begin());
    // Only places that get another stage are recorded, with `first` in front. For the order 0, 2,
    // 3, 1, 4 and so on, with stage 1 carried, that is 3, 1, 2, and undo shows stage 1.
    std::vector<int> moved{first};
    for (int stage = 0; stage < kStageCount; ++stage)
        if (order[stage] != stage && stage != first) moved.push_back(stage);
    RecordStep(
        kStageMoveStep, moved, [&] { ArrangeStages(record_, order); }, TypedField::None,
        carried.front());
    currentStage_ = first;
    Tell(&DocumentObserver::StageShown);
}

void WorkingDocument::ImportPicture(const PixelGrid& picture, const PictureConversion& conversion) {
    if (RecordStep(kPictureStep, {currentStage_}, [&] {
            ConvertOntoStage(record_, currentStage_, picture, conversion, TellWritten());
        }))
        Tell(&DocumentObserver::StageEdited);
}

void WorkingDocument::SetName(TypedField field, std::string bytes) {
    // The stroke's step closes any open typing, so the new text can't extend a typing step that
    // lies before the stroke.
    EndStroke();
    std::string& name = field == TypedField::ThemeName ? themeName_ : authorName_;
    if (EditStep* typing = history_.OpenTyping(field)) {
        name = std::move(bytes);
        // Only the end of the step moves on: typing "a", "ab", "abc" into an empty name is one
        // step from "" to "abc". The modified flag needs no update, because a save closes typing
        // and an open step therefore lies past the saved state.
        typing->after = Values();
    } else if (!RecordStep(
                   field == TypedField::ThemeName ? kThemeNameStep : kAuthorNameStep, {},
                   [&] { name = std::move(bytes); }, field)) {
        return;
    }
    Tell(&DocumentObserver::NamesChanged);
}

void WorkingDocument::SetThemeName(std::string bytes) {
    SetName(TypedField::ThemeName, std::move(bytes));
}

void WorkingDocument::SetAuthorName(std::string bytes) {
    SetName(TypedField::AuthorName, std::move(bytes));
}

void WorkingDocument::SetStageCount(int count) {
    // Values out of range are pulled in: 0 becomes 1. Only the number changes; the cells of stages
    // beyond it stay in the record, so raising it again brings them back.
    if (RecordStep(kStageCountStep, {}, [&] { stageCount_ = std::clamp(count, 1, kStageCount); }))
        Tell(&DocumentObserver::StageCountChanged);
}

// Puts one side of a step in place: `before` for undo, `after` for redo. The history has already
// moved its position, so UpdateModified sees the new one.
void WorkingDocument::ApplyStep(const EditStep& step, bool undo) {
    for (const StageChange& changed : step.stages)
        picoran::RestoreStage(record_, changed.stage, undo ? changed.before : changed.after);
    const EditedValues& values = undo ? step.before : step.after;
    // Compared before SetValues overwrites the old values, so that only real changes are told.
    const bool namesChanged = values.themeName != themeName_ || values.authorName != authorName_;
    const bool countChanged = values.stageCount != stageCount_;
    SetValues(values);
    UpdateModified();
    // A step of a name or of the count holds no stages and leaves the stage shown alone.
    if (!step.stages.empty()) {
        currentStage_ =
            undo && step.shownAfterUndo ? *step.shownAfterUndo : step.stages.front().stage;
        Tell(&DocumentObserver::StageShown);
    }
    if (namesChanged) Tell(&DocumentObserver::NamesChanged);
    if (countChanged) Tell(&DocumentObserver::StageCountChanged);
    Tell(&DocumentObserver::HistoryChanged);
}

void WorkingDocument::Undo() {
    // An open stroke is pushed first, so undo takes back that stroke and not the step before it.
    EndStroke();
    if (const EditStep* step = history_.Undo()) ApplyStep(*step, true);
}

void WorkingDocument::Redo() {
    // If the open stroke changed anything, its step drops the undone ones and there is nothing
    // left to redo.
    EndStroke();
    if (const EditStep* step = history_.Redo()) ApplyStep(*step, false);
}

void WorkingDocument::New() {
    // Dropped rather than ended: the history is cleared below, and a step for the old document
    // would have no use.
    stroke_.reset();
    ResetDocument(record_);
    currentStage_ = 0;
    // The defaults of EditedValues: all stages in use and both names empty.
    SetValues({});
    themeNameAsRead_.clear();
    authorNameAsRead_.clear();
    filePath_.clear();
    fileStamp_.reset();
    versionRead_.reset();
    history_.Clear();
    // Set directly, without ModifiedChanged, since DocumentReplaced tells the windows to take up
    // the whole state.
    modified_ = false;
    Tell(&DocumentObserver::DocumentReplaced);
}

void WorkingDocument::Open(const std::filesystem::path& path) {
    // Stamped before it is read: a change while reading shows as a change.
    const std::optional<FileStamp> stamp = StampOf(path);
    // A legacy file converts onto the current record, keeping what its header lacks.
    StageDocument read = record_;
    // Loaded into a copy, so an exception here leaves the current document, its history and its
    // file as they were.
    LoadWorkFile(path, read);
    Replace(read, path, stamp);
}

// False when there is no file to compare with, and also when StampOf gives nothing now. If the
// file has a stamp but none was kept, that counts as changed.
bool WorkingDocument::FileChangedOnDisk() const {
    if (filePath_.empty()) return false;
    const std::optional<FileStamp> now = StampOf(filePath_);
    return now && now != fileStamp_;
}

void WorkingDocument::OpenTheme(const std::filesystem::path& path) {
    // No path is kept, so SaveTarget gives nothing and the work has to be saved with SaveAs first.
    Replace(ReadThemeFile(path), {}, std::nullopt);
}

// Takes over a document that has been read in full. currentStage_ isn't touched, so the same stage
// number stays shown.
void WorkingDocument::Replace(const StageDocument& read, std::filesystem::path filePath,
                              std::optional<FileStamp> stamp) {
    stroke_.reset();
    record_ = read;
    authorNameAsRead_ = ReadName(record_.AuthorName);
    themeNameAsRead_ = ReadName(record_.ThemeName);
    // The header holds the index of the last stage, the editor a count: 9 there is 10 here.
    // StoreEditedValues takes the 1 off again.
    SetValues({ClampedLastStage(record_) + 1, themeNameAsRead_, authorNameAsRead_});
    filePath_ = std::move(filePath);
    fileStamp_ = stamp;
    versionRead_ = static_cast<std::int32_t>(record_.Version);
    history_.Clear();
    modified_ = false;
    Tell(&DocumentObserver::DocumentReplaced);
}

// Reads only, so it can be taken in the middle of a stroke: the cells written so far are already
// in the record. The edited names and count go beside it, as the header may still hold older ones.
RecoverySnapshot WorkingDocument::Snapshot() const {
    RecoverySnapshot snapshot;
    snapshot.record = record_;
    snapshot.currentStage = currentStage_;
    snapshot.stageCount = stageCount_;
    snapshot.themeName = themeName_;
    snapshot.authorName = authorName_;
    snapshot.themeNameAsRead = themeNameAsRead_;
    snapshot.authorNameAsRead = authorNameAsRead_;
    const std::u8string path = filePath_.u8string();
    // Copies the UTF-8 bytes one by one from char8_t to char; Restore turns them back the same
    // way.
    snapshot.filePath.assign(path.begin(), path.end());
    snapshot.versionRead = versionRead_;
    snapshot.fileStamp = fileStamp_;
    return snapshot;
}

void WorkingDocument::Restore(const RecoverySnapshot& snapshot) {
    stroke_.reset();
    record_ = snapshot.record;
    // Stage and count are brought into range here as well, so that this doesn't depend on where
    // the snapshot came from.
    currentStage_ = IsStageIndex(snapshot.currentStage) ? snapshot.currentStage : 0;
    SetValues(
        {std::clamp(snapshot.stageCount, 1, kStageCount), snapshot.themeName, snapshot.authorName});
    themeNameAsRead_ = snapshot.themeNameAsRead;
    authorNameAsRead_ = snapshot.authorNameAsRead;
    filePath_ =
        std::filesystem::path(std::u8string(snapshot.filePath.begin(), snapshot.filePath.end()));
    // The file as the work came from it: a file changed since is written over
    // only when the user says so, and one the copy knows nothing of counts
    // as changed.
    fileStamp_ = filePath_.empty() ? std::nullopt : snapshot.fileStamp;
    versionRead_ = snapshot.versionRead;
    history_.Clear();
    // Nothing of it has been saved: the saved position lies outside the history.
    history_.MarkUnsaved();
    // Agrees with the history, where no position is the saved one: even undoing everything leaves
    // the work modified until it is saved.
    modified_ = true;
    Tell(&DocumentObserver::DocumentReplaced);
}

void WorkingDocument::StoreEditedValues() {
    picoran::FillHeader(record_, authorName_, themeName_, stageCount_ - 1);
}

// Where a plain save may write, or nothing when the user has to choose a file. "a.wrk" is never
// written over: it leads to "a.wr2" beside it, and to nothing if something is already there. Files
// ending in .bt2 or .sd2 give nothing, and other names are written in place.
std::optional<std::filesystem::path> SaveTargetOf(const std::filesystem::path& file) {
    if (file.empty() || HasExtension(file, ".bt2") || HasExtension(file, ".sd2"))
        return std::nullopt;
    if (!HasExtension(file, ".wrk")) return file;
    std::filesystem::path beside = file;
    beside.replace_extension(".wr2");
    if (Taken(beside)) return std::nullopt;
    return beside;
}

std::optional<std::filesystem::path> WorkingDocument::SaveTarget() const {
    return SaveTargetOf(filePath_);
}

void WorkingDocument::Save() {
    const std::optional<std::filesystem::path> target = SaveTarget();
    // Callers are expected to ask SaveTarget first and offer SaveAs when it gives nothing.
    if (!target) throw std::logic_error("Save without a file to write");
    SaveAs(*target);
}

void WorkingDocument::SaveAs(const std::filesystem::path& path) {
    // The stroke's step has to be in the history before MarkSaved, or ending it later would make
    // the work just saved count as modified.
    EndStroke();
    StoreEditedValues();
    // Path, stamp and saved position change only after the write. If it throws, the work still
    // counts as unsaved and keeps its old file.
    WriteWorkFile(path, record_);
    const bool moved = path != filePath_;
    filePath_ = path;
    // Taken after the write, so that FileChangedOnDisk doesn't report the editor's own save. After
    // "a.wrk" was saved as "a.wr2", the next plain save writes "a.wr2" itself.
    fileStamp_ = StampOf(path);
    history_.MarkSaved();
    UpdateModified();
    if (moved) Tell(&DocumentObserver::FileChanged);
}

// Writes the edited names and count like a save, but leaves the work's path, stamp and saved
// position alone, so modified work stays modified.
void WorkingDocument::ExportTheme(const std::filesystem::path& path) {
    EndStroke();
    StoreEditedValues();
    WriteThemeFile(path, record_);
}

}  // namespace picoran
