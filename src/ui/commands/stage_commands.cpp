/*
 * Clears the stage shown and runs the window of all stages. The first call of Overview makes that
 * window and connects its thumbnails' signals to the document and to the stage list; later calls
 * return the same one. SetStageList must have been called before anything is dropped on it, as the
 * pointer starts as null.
 */
#include "ui/commands/stage_commands.h"

#include <QAction>

#include "editor/working_document.h"
#include "ui/commands/stage_list_commands.h"
#include "ui/panels/block_palette.h"
#include "ui/panels/left_panel.h"
#include "ui/panels/stage_overview.h"
#include "ui/platform/guard.h"
#include "ui/settings/window_place.h"

namespace picoran {

// No question: undo brings the stage back. The exchange preview is not redrawn.
void StageCommands::ClearStage() { context_.document.ClearCurrentStage(); }

StageOverview& StageCommands::Overview() {
    if (overview_) return *overview_;
    QWidget& window = context_.window;
    overview_ = new StageOverview(context_.document, &window);
    StageThumbnails* thumbnails = &overview_->Thumbnails();
    // The main window is the context of these connections, so Qt ends them when it is destroyed;
    // until then this object has to stay alive, as the lambdas hold its address.
    QObject::connect(thumbnails, &StageThumbnails::stageChosen, &window, [this](int stage) {
        RunGuarded(context_.platform, [&] { context_.document.SetCurrentStage(stage); });
    });
    QObject::connect(thumbnails, &StageThumbnails::stagesCarried, &window,
                     [this](const std::vector<int>& stages, int target) {
                         RunGuarded(context_.platform, [&] { CarryStages(stages, target); });
                         context_.refreshActions();
                     });
    // While it is active, the 編集 menu's commands act on its stages.
    QObject::connect(overview_, &StageOverview::activationChanged, &window,
                     [this] { context_.refreshActions(); });
    QObject::connect(thumbnails, &StageThumbnails::stagesDropped, &window,
                     [this](const QByteArray& stages, int at) {
                         RunGuarded(context_.platform,
                                    [&] { stageList_->InsertStages(stages, at); });
                         context_.refreshActions();
                     });
    QObject::connect(thumbnails, &StageThumbnails::stageFileDropped, &window,
                     [this](const QString& fileName, int at) {
                         RunGuarded(context_.platform,
                                    [&] { stageList_->InsertStageFile(fileName, at); });
                         context_.refreshActions();
                     });
    AddStageMenu(*thumbnails);
    QObject::connect(overview_, &StageOverview::hidden, &window, [this] {
        context_.refreshActions();
        // Nothing else gives the keys back where no window manager runs.
        context_.window.activateWindow();
    });
    // The bounding box of both windows: a main window over x 0 to 799 and a palette over 810 to
    // 999 give 0 to 999, the gap included. A hidden palette does not count.
    QRect anchor = FrameOf(&window);
    if (context_.palette.isVisible()) anchor |= FrameOf(&context_.palette);
    overview_->PlaceAsBefore(context_.settings, window, anchor);
    return *overview_;
}

// Asks the pointer and not Overview(), which would make the window just to answer.
bool StageCommands::OverviewShown() const { return overview_ && overview_->isVisible(); }

void StageCommands::ToggleStageOverview() {
    StageOverview& overview = Overview();
    if (overview.isVisible()) {
        overview.hide();
        return;
    }
    overview.show();
    overview.raise();
    // Being visible is not enough for the edit commands: StageListCommands::Active also wants the
    // window active.
    overview.activateWindow();
}

// The selection is set again from the document's current stage for as many stages as were carried:
// with stage 4 current and three carried, it is SelectRange(4, 3). So the document has to move
// first.
void StageCommands::CarryStages(const std::vector<int>& stages, int target) {
    context_.document.CarryStages(stages, target);
    // They stay selected where they went.
    Overview().Thumbnails().SelectRange(context_.document.CurrentStage(),
                                        static_cast<int>(stages.size()));
    context_.panel.RenderExchangePreview();
}

// The 編集 menu's clipboard items, which act on the stages while the overview is active.
void StageCommands::AddStageMenu(QWidget& thumbnails) {
    // The window's own actions are shared, not copied, so their text and enabled state stay the
    // same in both menus. They are found by object name; one that is renamed drops out of this
    // menu without an error.
    for (const char* name : {"cutAction", "copyAction", "pasteAction", "deleteAction"})
        if (auto* item = context_.window.findChild<QAction*>(QLatin1String(name)))
            thumbnails.addAction(item);
    thumbnails.setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace picoran
