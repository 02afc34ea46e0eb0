#include "editor/working_document.h"

#include <algorithm>
#include <utility>

#include "formats/theme_file.h"
#include "formats/work_file.h"
#include "model/stage_ops.h"
#include "model/stage_planes.h"

namespace picoran {

namespace {

// The file's last extension replaced by ".wr2", or ".wr2" added when it has none.
std::filesystem::path AsWorkFileName(const std::filesystem::path& path) {
    const std::filesystem::path::string_type name = path.filename().native();
    const auto dot = name.rfind('.');
    const std::filesystem::path::string_type stem =
        dot == std::filesystem::path::string_type::npos ? name : name.substr(0, dot);
    return path.parent_path() / (std::filesystem::path(stem) += ".wr2");
}

}  // namespace

WorkingDocument::WorkingDocument() { ResetDocument(record_); }

void WorkingDocument::AddObserver(DocumentObserver* observer) { observers_.push_back(observer); }

void WorkingDocument::RemoveObserver(DocumentObserver* observer) {
    std::erase(observers_, observer);
}

template <class Event>
void WorkingDocument::Tell(Event event) {
    for (DocumentObserver* observer : observers_) (observer->*event)();
}

CellWritten WorkingDocument::TellWritten() {
    return [this](int column, int row) {
        for (DocumentObserver* observer : observers_) observer->CellWritten(column, row);
    };
}

void WorkingDocument::SetModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    Tell(&DocumentObserver::ModifiedChanged);
}

void WorkingDocument::ShowStage(int stage) {
    if (!IsStageIndex(stage)) return;
    currentStage_ = stage;
    Tell(&DocumentObserver::StageShown);
}

void WorkingDocument::BeginStroke() { SetModified(true); }

bool WorkingDocument::Place(const Brush& brush, int column, int row) {
    if (!PlaceBlock(record_, currentStage_, brush, column, row, TellWritten())) return false;
    Tell(&DocumentObserver::StageEdited);
    return true;
}

bool WorkingDocument::MakeZeroPoint(int column, int row) {
    if (!ZeroPointAt(record_, currentStage_, column, row, TellWritten())) return false;
    Tell(&DocumentObserver::StageEdited);
    return true;
}

bool WorkingDocument::MakeOnePoint(int column, int row) {
    if (!OnePointAt(record_, currentStage_, column, row, TellWritten())) return false;
    Tell(&DocumentObserver::StageEdited);
    return true;
}

Pick WorkingDocument::PickAt(int column, int row) const {
    return picoran::PickAt(record_, currentStage_, column, row);
}

void WorkingDocument::Apply(StageOperation operation) {
    operation(record_, currentStage_, TellWritten());
    SetModified(true);
    Tell(&DocumentObserver::StageEdited);
}

void WorkingDocument::ClearStage() {
    picoran::ClearStage(record_, currentStage_, TellWritten());
    Tell(&DocumentObserver::StageEdited);
}

void WorkingDocument::ExchangeWith(int otherStage) {
    SetModified(true);
    ExchangeStages(record_, currentStage_, otherStage);
    Tell(&DocumentObserver::StageShown);
}

void WorkingDocument::PutStage(const StagePlanes& cells) {
    picoran::PutStage(record_, currentStage_, cells);
    SetModified(true);
    Tell(&DocumentObserver::StageShown);
}

void WorkingDocument::RestoreStage(int stage, const StagePlanes& cells) {
    if (!IsStageIndex(stage)) return;
    picoran::RestoreStage(record_, stage, cells);
    if (stage == currentStage_) Tell(&DocumentObserver::StageShown);
}

StagePlanes WorkingDocument::CopyStage(int stage) const {
    return picoran::CopyStage(record_, stage);
}

void WorkingDocument::ImportPicture(const PixelGrid& picture, int startX, int startY,
                                    const ImportOptions& options) {
    ImportPixelGrid(record_, currentStage_, picture, startX, startY, options, TellWritten());
    SetModified(true);
    Tell(&DocumentObserver::StageEdited);
}

void WorkingDocument::SetThemeName(std::string bytes) {
    themeName_ = std::move(bytes);
    SetModified(true);
    Tell(&DocumentObserver::NamesChanged);
}

void WorkingDocument::SetAuthorName(std::string bytes) {
    authorName_ = std::move(bytes);
    SetModified(true);
    Tell(&DocumentObserver::NamesChanged);
}

void WorkingDocument::SetStageCount(int count) {
    stageCount_ = std::clamp(count, 1, kStageCount);
    SetModified(true);
    Tell(&DocumentObserver::StageCountChanged);
}

void WorkingDocument::New() {
    ResetDocument(record_);
    currentStage_ = 0;
    stageCount_ = kStageCount;
    themeName_.clear();
    authorName_.clear();
    themeNameAsRead_.clear();
    authorNameAsRead_.clear();
    filePath_.clear();
    modified_ = false;
    Tell(&DocumentObserver::DocumentReplaced);
}

void WorkingDocument::Open(const std::filesystem::path& path) {
    // A legacy file converts onto the current record, keeping what its header lacks.
    StageDocument read = record_;
    LoadWorkFile(path, read);
    record_ = read;
    authorNameAsRead_ = ReadName(record_.AuthorName);
    themeNameAsRead_ = ReadName(record_.ThemeName);
    authorName_ = authorNameAsRead_;
    themeName_ = themeNameAsRead_;
    stageCount_ = ClampedLastStage(record_) + 1;
    filePath_ = AsWorkFileName(path);
    versionRead_ = static_cast<std::int32_t>(record_.Version);
    modified_ = false;
    Tell(&DocumentObserver::DocumentReplaced);
}

void WorkingDocument::FillHeader() {
    picoran::FillHeader(record_, authorName_, themeName_, stageCount_ - 1);
}

void WorkingDocument::Save() { SaveAs(filePath_); }

void WorkingDocument::SaveAs(const std::filesystem::path& path) {
    FillHeader();
    WriteWorkFile(path, record_);
    const bool moved = path != filePath_;
    filePath_ = path;
    SetModified(false);
    if (moved) Tell(&DocumentObserver::FileChanged);
}

void WorkingDocument::ExportTheme(const std::filesystem::path& path) {
    FillHeader();
    WriteThemeFile(path, record_);
}

}  // namespace picoran
