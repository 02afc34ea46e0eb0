// What may stand in the place of a lock: the lock of an open work file, the
// lock beside a recovery copy and the settings file's lock are each taken over
// when no running editor holds them, whatever stands there, without blocking,
// without telling that the file is open elsewhere, and without writing
// through or losing what stood there. And the folder of the work files' locks
// when the user's runtime folder cannot be used.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "file_fixture.h"
#include "ui/platform/file_names.h"
#include "ui/recovery/recovery_store.h"
#include "ui/recovery/work_file_lock.h"
#include "ui/settings/settings_file.h"

namespace picoran::test {
namespace {

const QString kToldOpenElsewhere = QStringLiteral("ほかのエディタでも開かれています");

// What a lock file of a running editor holds: its process number, its
// program's name, its machine.
QByteArray LockContent() {
    TempDir dir;
    QLockFile lock(Q(dir / "taken.lock"));
    EXPECT_TRUE(lock.tryLock(0));
    QFile file(Q(dir / "taken.lock"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void WriteText(const fs::path& path, const QByteArray& text) {
    QFile file(Q(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A running process that is no editor, for as long as the test runs.
qint64 UnrelatedProcess() {
    static QProcess* sleeper = [] {
        auto* process = new QProcess;
        process->start(QStringLiteral("sleep"), {QStringLiteral("600")});
        process->waitForStarted();
        return process;
    }();
    return sleeper->processId();
}

struct HostileLock {
    const char* kind;
    std::function<void(const fs::path& lock, const fs::path& dir)> make;
};

const HostileLock kHostileLocks[] = {
    {"FIFO", [](const fs::path& lock, const fs::path&) { ::mkfifo(lock.c_str(), 0600); }},
    {"empty file left by an editor killed while taking it",
     [](const fs::path& lock, const fs::path&) {
         WriteBytes(lock, {});
         fs::last_write_time(lock, fs::file_time_type::clock::now() - std::chrono::minutes(1));
     }},
    {"folder with a file in it",
     [](const fs::path& lock, const fs::path&) {
         fs::create_directory(lock);
         WriteBytes(lock / "inside", {7});
     }},
    {"link to a file of the user's",
     [](const fs::path& lock, const fs::path& dir) { fs::create_symlink(dir / "precious", lock); }},
    {"link to nothing",
     [](const fs::path& lock, const fs::path& dir) { fs::create_symlink(dir / "nothing", lock); }},
    {"process number of a running process that is no editor",
     [](const fs::path& lock, const fs::path&) {
         QByteArray content = LockContent();
         content = QByteArray::number(UnrelatedProcess()) + content.mid(content.indexOf('\n'));
         WriteText(lock, content);
     }},
    {"process number of a running editor that does not hold the file",
     [](const fs::path& lock, const fs::path&) { WriteText(lock, LockContent()); }},
};

// Unblocks whatever waits on a FIFO at `path` once `limit` has passed, and
// tells that it had to.
class FifoWatch {
  public:
    FifoWatch(fs::path path, std::chrono::seconds limit)
        : path_(std::move(path)), thread_([this, limit] { Watch(limit); }) {}
    ~FifoWatch() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        woken_.notify_all();
        thread_.join();
    }
    bool Fired() const { return fired_; }

  private:
    void Watch(std::chrono::seconds limit) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (woken_.wait_for(lock, limit, [this] { return done_; })) return;
        fired_ = true;
        while (!done_) {
            // Opening both ends lets a reader or a writer that waits go on.
            const int fifo = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
            if (fifo >= 0) ::close(fifo);
            woken_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; });
        }
    }

    fs::path path_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};

class HostileLockTest : public FileTest {
  protected:
    void SetUp() override {
        QDir(RecoveryStore::DefaultFolder()).removeRecursively();
        FileTest::SetUp();
        WriteBytes(dir / "precious", {1, 2, 3});
    }
    // Nothing of what stood in the lock's place is lost.
    void ExpectNothingLost(const fs::path& lock) {
        EXPECT_EQ(ReadBytes(dir / "precious"), (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_FALSE(fs::exists(dir / "nothing")) << "not written through the link";
        std::error_code ignored;
        if (fs::exists(fs::path(lock) += ".damaged", ignored)) {
            EXPECT_EQ(ReadBytes(fs::path(lock) += ".damaged/inside"), std::vector<std::uint8_t>{7});
        }
    }
};

TEST_F(HostileLockTest, WorkFileLockIsTakenOverWhateverStandsInItsPlace) {
    for (const HostileLock& hostile : kHostileLocks) {
        SCOPED_TRACE(hostile.kind);
        const fs::path work =
            WriteWork(std::string("work-") + hostile.kind + ".wr2", SampleDocument());
        const fs::path lock = LocalPath(WorkFileLock::LockPathOf(work));
        hostile.make(lock, dir.path());
        platform.Messages.clear();
        FifoWatch watch(lock, std::chrono::seconds(5));
        const auto start = std::chrono::steady_clock::now();
        OpenWork(work);
        EXPECT_FALSE(watch.Fired()) << "blocked on the lock";
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(Document().FilePath(), work);
        EXPECT_TRUE(platform.Messages.empty()) << platform.Messages[0].toStdString();
        ExpectNothingLost(lock);

        // Taken over: this editor holds it now, and another is told.
        ScriptedPlatform otherPlatform;
        MainWindow other(otherPlatform);
        otherPlatform.FileChoices.push_back(Q(work));
        Find<QAction>(&other, "openWorkFileAction")->trigger();
        ASSERT_EQ(otherPlatform.Messages.size(), 1u);
        EXPECT_TRUE(otherPlatform.Messages[0].contains(kToldOpenElsewhere));
    }
}

TEST_F(HostileLockTest, CopyIsOfferedWhateverStandsInPlaceOfItsLock) {
    const QString folder = RecoveryStore::DefaultFolder();
    for (const HostileLock& hostile : kHostileLocks) {
        SCOPED_TRACE(hostile.kind);
        QDir().mkpath(folder);
        WorkingDocument edited;
        edited.SetThemeName("left");
        const QString copy = QDir(folder).filePath(QStringLiteral("editor-1-gone.recovery"));
        WriteBytes(LocalPath(copy), EncodeRecoveryCopy(edited.Snapshot()));
        const fs::path lock = LocalPath(copy + ".lock");
        hostile.make(lock, dir.path());
        int rows = -1;
        platform.DialogScripts.push_back([&](QDialog& dialog) {
            rows = Find<QTreeWidget>(&dialog, "copyList")->topLevelItemCount();
        });
        FifoWatch watch(lock, std::chrono::seconds(5));
        window->OfferRecovery();
        EXPECT_FALSE(watch.Fired()) << "blocked on the lock";
        EXPECT_EQ(rows, 1) << "the copy is offered";
        EXPECT_TRUE(QFile::exists(copy)) << "and kept for later";
        ExpectNothingLost(lock);
        platform.DialogScripts.clear();
        QDir(folder).removeRecursively();
    }
}

TEST_F(HostileLockTest, SettingsLockIsTakenOverWhateverStandsInItsPlace) {
    const QString settings = Q(dir / "editor.ini");
    for (const HostileLock& hostile : kHostileLocks) {
        SCOPED_TRACE(hostile.kind);
        const fs::path lock = LocalPath(settings + ".lock");
        hostile.make(lock, dir.path());
        FifoWatch watch(lock, std::chrono::seconds(5));
        const auto start = std::chrono::steady_clock::now();
        UpdateSettingsFile(settings, [&](SettingsValues& values) {
            values.insert(QStringLiteral("kind"), QString::fromUtf8(hostile.kind));
        });
        EXPECT_FALSE(watch.Fired()) << "blocked on the lock";
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1))
            << "waited for a lock no one holds";
        EXPECT_EQ(ReadSettingsFile(settings).values.value(QStringLiteral("kind")).toString(),
                  QString::fromUtf8(hostile.kind));
        ExpectNothingLost(lock);
        std::error_code ignored;
        fs::remove_all(fs::path(lock) += ".damaged", ignored);
        fs::remove_all(lock, ignored);
    }
}

// A lock that a running editor holds is never taken, whatever its content.
TEST_F(HostileLockTest, HeldLockStaysHeld) {
    const fs::path work = WriteWork("held.wr2", SampleDocument());
    QLockFile held(WorkFileLock::LockPathOf(work));
    held.setStaleLockTime(0);
    ASSERT_TRUE(held.tryLock(0));
    OpenWork(work);
    ASSERT_EQ(platform.Messages.size(), 1u);
    EXPECT_TRUE(platform.Messages[0].contains(kToldOpenElsewhere));
    EXPECT_TRUE(held.isLocked());
    EXPECT_TRUE(QFile::exists(WorkFileLock::LockPathOf(work)));
}

// With no runtime folder that only the user may use (no XDG_RUNTIME_DIR, and
// the temporary folder's runtime-USER unusable), two editors started from two
// folders still see each other, and no lock lands in either folder.
TEST_F(HostileLockTest, LocksNeverLandInTheFolderTheEditorStartedFrom) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray temporary = qgetenv("TMPDIR");
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    const QString started = QDir::currentPath();
    const fs::path qtRuntime =
        dir / "tmp" / (std::string("runtime-") + ::getpwuid(::geteuid())->pw_name);
    const fs::path ownFallback = dir / "tmp" / ("picoran-editor-" + std::to_string(::geteuid()));
    const struct {
        const char* kind;
        std::function<void()> make;
    } unusable[] = {{"runtime folder open to others",
                     [&] {
                         fs::create_directories(qtRuntime);
                         fs::permissions(qtRuntime, fs::perms::all);
                     }},
                    {"a file in place of the runtime folder", [&] { WriteBytes(qtRuntime, {1}); }},
                    {"a link in place of the runtime folder",
                     [&] { fs::create_symlink(dir / "nowhere", qtRuntime); }},
                    {"the editor's own folder in the temporary folder open to others too", [&] {
                         WriteBytes(qtRuntime, {1});
                         fs::create_directories(ownFallback);
                         fs::permissions(ownFallback, fs::perms::all);
                     }}};
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString((dir / "cache").string()));
    const fs::path work = WriteWork("w.wr2", SampleDocument());
    for (const auto& c : unusable) {
        SCOPED_TRACE(c.kind);
        fs::remove_all(dir / "tmp");
        fs::create_directories(dir / "tmp");
        qputenv("TMPDIR", QByteArray::fromStdString((dir / "tmp").string()));
        c.make();
        fs::create_directories(dir / "a");
        fs::create_directories(dir / "b");
        WorkFileLock first, second;
        QDir::setCurrent(Q(dir / "a"));
        EXPECT_TRUE(first.Take(work));
        QDir::setCurrent(Q(dir / "b"));
        EXPECT_FALSE(second.Take(work)) << "the first editor's lock is seen";
        QDir::setCurrent(started);
        EXPECT_TRUE(fs::is_empty(dir / "a"));
        EXPECT_TRUE(fs::is_empty(dir / "b"));
        const QString folder = QFileInfo(WorkFileLock::LockPathOf(work)).path();
        EXPECT_TRUE(QFileInfo(folder).isAbsolute()) << folder.toStdString();
        EXPECT_EQ(QFileInfo(folder).permissions() &
                      (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  0)
            << folder.toStdString();
    }
    QDir::setCurrent(started);
    qputenv("XDG_RUNTIME_DIR", runtime);
    if (cache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", cache);
    if (temporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporary);
}

}  // namespace
}  // namespace picoran::test
