// The question at start about work that editors which ended abnormally left in
// recovery copies: every copy in one list, newest first and chosen, to restore
// one, discard the chosen ones, or keep all that remain for later. The dialog
// decides only; the main window then acts on its answer.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "ui/recovery/recovery_store.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace picoran {

// The first few of the names, one a line and indented, and how many more
// there are: a list that fits on the screen however many were found.
QString FewNames(const QStringList& names);

class RecoveryDialog : public QDialog {
    Q_OBJECT

  public:
    RecoveryDialog(const LeftCopies& copies, QWidget* parent);

    // The copy to restore (its index in LeftCopies::sound), when 復元する ended the dialog.
    std::optional<int> Restored() const { return restored_; }
    // The copies to discard, also when the dialog ended otherwise.
    const std::vector<int>& Discarded() const { return discarded_; }

  private:
    std::vector<int> ChosenCopies() const;
    void UpdateButtons();
    void UpdateFileNewerNote();
    void Restore();
    void Discard();

    QTreeWidget* copyList_ = nullptr;
    QPushButton* restoreButton_ = nullptr;
    QPushButton* discardButton_ = nullptr;
    QLabel* fileNewerNote_ = nullptr;
    std::vector<bool> fileNewer_;  // for each copy
    std::optional<int> restored_;
    std::vector<int> discarded_;
};

}  // namespace picoran
