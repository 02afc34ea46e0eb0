#include "ui/recovery/recovery_writer.h"

#include <algorithm>

namespace picoran {

namespace {
constexpr int kDefaultSeconds = 10;
// A failed write is tried again after this long at least.
constexpr int kRetryMilliseconds = 2000;
}  // namespace

RecoveryWriter::RecoveryWriter(WorkingDocument& document, QString folder,
                               std::function<void(bool, const QString&)> onFailing, QObject* parent)
    : QObject(parent),
      document_(document),
      store_(std::move(folder)),
      onFailing_(std::move(onFailing)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { WriteNow(); });
    document_.AddObserver(this);
}

RecoveryWriter::~RecoveryWriter() {
    // The editor ends normally: its work was saved or the user let it go.
    document_.RemoveObserver(this);
    store_.Remove();
}

int RecoveryWriter::DelayMilliseconds() {
    bool ok = false;
    const double seconds = qEnvironmentVariable("PICORAN_RECOVERY_SECONDS").toDouble(&ok);
    if (!ok || seconds < 0 || seconds > 24 * 3600) return kDefaultSeconds * 1000;
    return static_cast<int>(seconds * 1000);
}

void RecoveryWriter::SetFailing(bool failing, const QString& why) {
    if (failing == failing_) return;
    failing_ = failing;
    onFailing_(failing, why);
}

void RecoveryWriter::Changed() {
    if (!document_.IsModified()) {
        timer_.stop();
        store_.Remove();
        SetFailing(false);
        return;
    }
    // The first change after a write starts the clock; later ones do not push
    // it back, so that steady editing is still copied in time.
    if (!timer_.isActive()) timer_.start(DelayMilliseconds());
}

bool RecoveryWriter::WriteNow() {
    timer_.stop();
    if (!document_.IsModified()) return true;
    QString why;
    const bool written = store_.Write(EncodeRecoveryCopy(document_.Snapshot()), why);
    SetFailing(!written, why);
    if (!written) timer_.start(std::max(DelayMilliseconds(), kRetryMilliseconds));
    return written;
}

}  // namespace picoran
