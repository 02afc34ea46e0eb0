/*
 * Copies, cuts, deletes, pastes and inserts whole stages, saves them as a PNG sheet, and applies
 * operations to one or several of them. Which stages are meant is not stored here but read from
 * the overview's thumbnails each time. Clipboard bytes, dropped stages and stage files all meet in
 * Insert, which checks the room, changes the document and then selects what came in. The exchange
 * preview is redrawn after stages were removed or inserted.
 */
#include "ui/commands/stage_list_commands.h"

#include <QApplication>
#include <span>

#include "editor/working_document.h"
#include "formats/file_io.h"
#include "formats/stage_clipboard.h"
#include "formats/stage_file.h"
#include "model/stage_operation_table.h"
#include "render/png_writer.h"
#include "render/stage_sheet.h"
#include "ui/commands/stage_commands.h"
#include "ui/dialogs/editor_dialogs.h"
#include "ui/panels/left_panel.h"
#include "ui/panels/stage_overview.h"
#include "ui/pictures/qt_lettering.h"
#include "ui/pictures/rgb_picture.h"
#include "ui/platform/file_names.h"
#include "ui/platform/platform.h"
#include "ui/text/name_text.h"

namespace picoran {

namespace {

// A view without a copy: the byte array must outlive the span and stay unchanged meanwhile.
std::span<const std::uint8_t> BytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

}  // namespace

// Uses OverviewIfMade, so that asking does not make the window.
bool StageListCommands::Active() const {
    const StageOverview* overview = stages_.OverviewIfMade();
    return overview && overview->isVisible() && overview->isActiveWindow();
}

std::vector<int> StageListCommands::Selected() const {
    return stages_.Overview().Thumbnails().SelectedStages();
}

void StageListCommands::CopyStages() {
    const WorkingDocument& document = context_.document;
    std::vector<StagePlanes> stages;
    const std::vector<int> selected = Selected();
    for (int stage : selected) stages.push_back(document.StageCells(stage));
    const std::vector<std::uint8_t> bytes = EncodeStages(stages);
    // Image programs take the stages as a sheet.
    const render::SheetLayout layout{static_cast<int>(stages.size()), 1};
    const render::PixelLettering lettering;
    // The bytes are what PasteStages reads back; the picture shows the same stages in the same
    // order, without theme or author texts.
    context_.platform.SetClipboardStages(
        QByteArray(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qsizetype>(bytes.size())),
        ToQImage(render::RenderSheet(document.Record(), selected, {}, layout, lettering)));
}

void StageListCommands::CutStages() {
    // Copied first, while the selected numbers still name the stages to be removed.
    CopyStages();
    context_.document.RemoveStages(Selected(), WorkingDocument::ClearingStep::Cut);
    context_.panel.RenderExchangePreview();
}

void StageListCommands::DeleteStages() {
    context_.document.RemoveStages(Selected(), WorkingDocument::ClearingStep::Delete);
    context_.panel.RenderExchangePreview();
}

void StageListCommands::PasteStages() {
    const QByteArray bytes = context_.platform.ClipboardStages();
    if (bytes.isEmpty()) {
        context_.platform.ShowMessage(tr("クリップボードにステージがありません。"));
        return;
    }
    const WorkingDocument& document = context_.document;
    // Goes in after the current stage, but not past the end: with 8 stages, current stage 3 gives
    // 4, while 9 would give 10 and is held to 8.
    InsertStages(bytes, std::min(document.CurrentStage() + 1, document.StageCount()));
}

void StageListCommands::InsertStages(const QByteArray& stageBytes, int at) {
    std::vector<StagePlanes> stages;
    // Everything is decoded before the document is touched, so unreadable bytes change nothing.
    if (DecodeStages(BytesOf(stageBytes), stages) != StagesReadError::None) {
        context_.platform.ShowMessage(tr("クリップボードのステージを読めません。"));
        return;
    }
    Insert(stages, at, true);
}

void StageListCommands::InsertStageFile(const QString& fileName, int at) {
    // Repaired as a stage file opened into the stage shown is.
    Insert({RepairedStage(picoran::ReadStageFile(LocalPath(fileName)))}, at, false);
}

void StageListCommands::Insert(const std::vector<StagePlanes>& stages, int at, bool pasted) {
    WorkingDocument& document = context_.document;
    const int room = document.RoomForStages();
    // All or nothing: three stages with room for two are refused as a whole, and the message names
    // both numbers. No room at all has a message of its own.
    if (static_cast<int>(stages.size()) > room) {
        context_.platform.ShowMessage(
            room == 0 ? tr("ステージは16までです。これ以上入りません。")
                      : tr("ステージは16までです。%1 ステージのうち、入るのは %2 "
                           "ステージまでです。")
                            .arg(stages.size())
                            .arg(room));
        return;
    }
    // The flag only chooses the kind of step the document is given: Paste for stage bytes, Drop
    // for a stage file.
    document.InsertStages(
        at, stages,
        pasted ? WorkingDocument::InsertingStep::Paste : WorkingDocument::InsertingStep::Drop);
    stages_.Overview().Thumbnails().SelectRange(document.CurrentStage(),
                                                static_cast<int>(stages.size()));
    context_.panel.RenderExchangePreview();
}

void StageListCommands::SaveStageSheet() {
    const WorkingDocument& document = context_.document;
    FileDialogSpec& dialog = context_.dialogs.files.saveStageSheet;
    // A name is proposed only while the dialog has none: a work file with the stem island gives
    // island.png. A document without a file gets no proposal.
    if (dialog.fileName.isEmpty() && !document.FilePath().empty())
        dialog.fileName =
            QString::fromStdU16String(document.FilePath().stem().u16string() + u".png");
    if (!context_.platform.ChooseSaveFile(dialog)) return;
    // Every stage in use, in order: a count of 3 gives 0, 1, 2.
    std::vector<int> stages(static_cast<std::size_t>(document.StageCount()));
    for (std::size_t stage = 0; stage < stages.size(); ++stage)
        stages[stage] = static_cast<int>(stage);
    const render::SheetTexts texts{NameText(document.ThemeName()).toStdString(),
                                   NameText(document.AuthorName()).toStdString()};
    const render::SheetLayout layout;
    // Made for the layout's own scale; changing one without the other would put the lettering out
    // of step with the sheet.
    const QtLettering lettering(layout.scale);
    WriteFileAtomic(
        LocalPath(dialog.fileName),
        render::EncodePng(render::RenderSheet(document.Record(), stages, texts, layout, lettering),
                          render::PngEffort::Quick));
    dialog.initialDir = FolderOf(dialog.fileName);
}

void StageListCommands::ApplyOperation(const StageOperationEntry& operation) {
    // An overview that is open but not active does not count: the operation then goes to the
    // document's own Apply, whatever is selected there.
    if (Active()) {
        context_.document.ApplyToStages(operation, Selected());
    } else {
        context_.document.Apply(operation);
    }
}

}  // namespace picoran
