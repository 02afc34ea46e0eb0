// The reference picture's commands in the 表示 menu: choosing the picture,
// showing it, its opacity, moving and scaling it, converting the part under
// the selection into blocks, and taking it away. The picture, its place and
// how it shows are remembered per work file and come back when that work file
// is opened again.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <filesystem>

#include "editor/document_observer.h"
#include "ui/commands/command_context.h"
#include "ui/platform/platform.h"

namespace picoran {

class ImportCommands;
class ReferenceLayer;
class ReferenceMover;

class ReferenceCommands : private DocumentObserver {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    ReferenceCommands(CommandContext& context, ImportCommands& import);
    ~ReferenceCommands() override;

    void ChoosePicture();
    void ToggleShown();
    void SetOpacity(int percent);
    void ToggleAdjusting();
    void Fit();
    void Fill();
    // The conversion dialog on the part of the picture under the selection's
    // box, or under the whole stage without a selection, at a pixel a cell.
    void ConvertUnderSelection();
    void Clear();

    // What the menu items show.
    bool HasPicture() const;
    bool Shown() const;
    int Opacity() const;
    bool Adjusting() const;

  private:
    void DocumentReplaced() override;
    void FileChanged() override;

    ReferenceLayer& Layer() const;
    // The picture of the work file now open, as remembered, or none.
    void Restore();
    // Its place and look set to be remembered for the work file; written at
    // once or with the settings' next write.
    void Remember(bool now);
    void Changed(bool now);
    // Shown in the status bar's hint panel.
    void Tell(const QString& text);

    CommandContext& context_;
    ImportCommands& import_;
    QPointer<ReferenceMover> mover_;  // the view's child, gone with it
    std::filesystem::path workFile_;  // whose picture is shown
    QString picturePath_;
    FileDialogSpec dialog_;
};

}  // namespace picoran
