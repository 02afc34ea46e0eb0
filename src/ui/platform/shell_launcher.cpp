/*
 * Hands programs and documents to the operating system. Both public calls fill a Launch and pass
 * it to the replaceable start function, which leads to StartProcess by default; that has one body
 * for Windows and one for other systems. A waiting launch handles events in the calling thread, so
 * state the caller relies on may change before it returns.
 */
#include "ui/platform/shell_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#ifdef Q_OS_WIN
#include "winapi/shell_execute.h"
#endif

namespace picoran {

namespace {
#ifndef Q_OS_WIN
constexpr int kWaitSliceMs = 20;  // how long one wait step blocks before events are handled

QString DocumentOpener() {
#ifdef Q_OS_MACOS
    return QStringLiteral("open");
#else
    return QStringLiteral("xdg-open");
#endif
}
#endif
}  // namespace

ShellLauncher::ShellLauncher(QObject* owner) : QObject(owner) {
    start = [this](const Launch& launch, bool wait) { return StartProcess(launch, wait); };
}

qint64 ShellLauncher::ExecuteFile(const QString& fileName, const QString& parameters,
                                  const QString& verb, const QString& directory, int showCmd,
                                  bool wait) {
    const Launch launch{fileName, parameters, verb,
                        directory.isEmpty() ? QDir::currentPath() : directory, showCmd};
    return start ? start(launch, wait) : 0;
}

qint64 ShellLauncher::OpenDocument(const QString& fileName) {
    Launch launch{fileName, QString(), QStringLiteral("open"), QDir::currentPath(), kShowNormal};
    launch.document = true;
    return start ? start(launch, false) : 0;
}

#ifdef Q_OS_WIN

qint64 ShellLauncher::StartProcess(const Launch& launch, bool wait) {
    winapi::ShellRequest request{QDir::toNativeSeparators(launch.file).toStdWString(),
                                 launch.parameters.toStdWString(), launch.verb.toStdWString(),
                                 QDir::toNativeSeparators(launch.directory).toStdWString(),
                                 launch.showCmd};
    if (auto* window = qobject_cast<QWidget*>(parent()))
        request.window = reinterpret_cast<void*>(window->window()->winId());
    const winapi::ShellResult result = winapi::ExecuteThroughShell(
        request, wait, [] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    // A hand-over without a process id is still a success, so it becomes -1 and stays distinct
    // from 0, the failure.
    if (!result.handedOver) return 0;
    return result.processId != 0 ? result.processId : kNoNewProcess;
}

#else

qint64 ShellLauncher::StartProcess(const Launch& launch, bool wait) {
    // Other verbs (print, edit, ...) have no common form on these desktops.
    if (!launch.verb.isEmpty() && launch.verb != QStringLiteral("open")) return 0;
    // A relative name is resolved against the launch directory: "tool" in /home/u becomes
    // /home/u/tool. The full path below also keeps QProcess from searching PATH.
    const QFileInfo file(QDir(launch.directory), launch.file);
    QString program;
    QStringList arguments;
    if (!launch.document && file.isFile() && file.isExecutable()) {
        program = file.absoluteFilePath();
        // Quotes group words, so -a "b c" gives two arguments; no shell expands * or $HOME.
        arguments = QProcess::splitCommand(launch.parameters);
    } else {
        program = DocumentOpener();
        arguments = {launch.file};
    }
    if (!wait) {
        qint64 id = 0;
        if (!QProcess::startDetached(program, arguments, launch.directory, &id)) return 0;
        return id;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(launch.directory);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted()) return 0;
    // Read while the process runs, because QProcess gives 0 once it has ended.
    const qint64 id = process.processId();
    // Each short wait returns to event handling. Leaving only at NotRunning also matters because
    // destroying a QProcess kills a process that still runs.
    while (process.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        process.waitForFinished(kWaitSliceMs);
    }
    return id;
}

#endif

}  // namespace picoran
