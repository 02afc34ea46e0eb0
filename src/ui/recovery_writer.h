// Keeps a recovery copy of the working document while it is modified: written
// a while after a change (PICORAN_RECOVERY_SECONDS, 10 by default, 0 at
// once), removed when the document is saved, replaced or ends normally.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "editor/working_document.h"
#include "ui/recovery_store.h"

namespace picoran {

class RecoveryWriter : public QObject, public DocumentObserver {
  public:
    // `onFailure` hears why a write failed, once until a write succeeds again.
    RecoveryWriter(WorkingDocument& document, QString folder,
                   std::function<void(const QString&)> onFailure, QObject* parent = nullptr);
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

  private:
    void Changed();

    WorkingDocument& document_;
    RecoveryStore store_;
    std::function<void(const QString&)> onFailure_;
    QTimer timer_;
    bool failureTold_ = false;
};

}  // namespace picoran
