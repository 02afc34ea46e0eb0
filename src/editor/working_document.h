// The working document: the one owner of the document record and of the state
// that belongs to it (stage shown, stages in use, names, file, modified mark).
// Every change of the document goes through its methods, which tell the
// observers each cell they write and each change of state.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/document_observer.h"
#include "formats/stage_file.h"
#include "model/bitmap_match.h"
#include "model/document.h"
#include "model/placement.h"
#include "model/stage_operation_table.h"

namespace picoran {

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
    // Where Save writes; empty for a new document. A legacy file opened is saved
    // beside itself as a ".wr2".
    const std::filesystem::path& FilePath() const { return filePath_; }
    // The version the record held when the last work file was read (a legacy
    // file converts into the current version); kept until another is opened.
    std::optional<std::int32_t> VersionRead() const { return versionRead_; }
    bool IsModified() const { return modified_; }

    // ---- The stage shown (0..15; others are ignored).
    void ShowStage(int stage);

    // ---- Edits at one cell of the stage shown, by the model's placement rules.
    // A press on the stage view counts as a change before it writes anything.
    void BeginStroke();
    bool Place(const Brush& brush, int column, int row);
    bool MakeZeroPoint(int column, int row);
    bool MakeOnePoint(int column, int row);
    Pick PickAt(int column, int row) const;

    // ---- Edits of the whole stage shown.
    // Marks the document modified even when no cell changes.
    void Apply(StageOperation operation);
    // Empties the stage shown. It does not mark the document modified.
    void ClearStage();
    // Swaps the stage shown with another stage; marks even when they are the same.
    void ExchangeWith(int otherStage);
    // Replaces the stage shown by the cells of a stage file, repaired.
    void PutStage(const StagePlanes& cells);
    // Puts cells back into a stage exactly as given, without repair and
    // without marking the document modified.
    void RestoreStage(int stage, const StagePlanes& cells);
    StagePlanes CopyStage(int stage) const;
    // Converts a picture into mini blocks on the stage shown.
    void ImportPicture(const PixelGrid& picture, int startX, int startY,
                       const ImportOptions& options);

    // ---- The header's values as edited; they reach the record at a save or export.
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
    // Writes the work file to FilePath(), which must not be empty.
    void Save();
    void SaveAs(const std::filesystem::path& path);
    // Writes the theme file that the game loads.
    void ExportTheme(const std::filesystem::path& path);

  private:
    void SetModified(bool modified);
    void FillHeader();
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
    std::optional<std::int32_t> versionRead_;
    bool modified_ = false;
    std::vector<DocumentObserver*> observers_;
};

}  // namespace picoran
