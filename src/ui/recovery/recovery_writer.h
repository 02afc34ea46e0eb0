// Keeps a recovery copy of the working document while it is modified: written
// a while after a change (PICORAN_RECOVERY_SECONDS, 10 by default, 0 at
// once), removed when the document is saved, replaced or ends normally. A
// write that fails is tried again until one succeeds.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "editor/working_document.h"
#include "ui/recovery/recovery_store.h"

namespace picoran {

class RecoveryWriter : public QObject, public DocumentObserver {
  public:
    // `onFailing` hears when writes start to fail (true, with why) and when the
    // work is kept again (false): a write succeeded, or nothing needs keeping.
    RecoveryWriter(WorkingDocument& document, QString folder,
                   std::function<void(bool failing, const QString& why)> onFailing,
                   QObject* parent = nullptr);
    ~RecoveryWriter() override;

    RecoveryStore& Store() { return store_; }
    // The delay after a change, from the environment.
    static int DelayMilliseconds();
    // Writes the copy now when the document is modified; false when that failed.
    bool WriteNow();

    void StageEdited() override { Changed(); }
    void StageShown() override { Changed(); }
    void DocumentReplaced() override { Changed(); }
    void ModifiedChanged() override { Changed(); }
    void NamesChanged() override { Changed(); }
    void StageCountChanged() override { Changed(); }
    void FileChanged() override { Changed(); }
    void HistoryChanged() override { Changed(); }

    bool IsFailing() const { return failing_; }

  private:
    void Changed();
    void SetFailing(bool failing, const QString& why = {});

    WorkingDocument& document_;
    RecoveryStore store_;
    std::function<void(bool, const QString&)> onFailing_;
    QTimer timer_;
    bool failing_ = false;
};

}  // namespace picoran
