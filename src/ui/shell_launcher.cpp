/*
 * Starts programs and opens documents, giving the process id, or 0 when there is none to give.
 * ExecuteFile and OpenDocument pack a Launch and pass it to the function held in start, which the
 * constructor points at StartProcess. That has one body for Windows, through the shell, and one
 * for other systems, through QProcess. While waiting, both go on handling the application's
 * events, so its other code may run before the call returns.
 */
#include "ui/shell_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#ifdef Q_OS_WIN
// clang-format off
#include <windows.h>  // before shellapi.h, which needs its types
#include <shellapi.h>
// clang-format on
#endif

namespace picoran {

namespace {
constexpr int kWaitSliceMs = 20;  // how long one wait step blocks before events are handled

#ifndef Q_OS_WIN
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
    // Outside Windows this sends even an executable file to the desktop's opener instead of
    // running it.
    launch.document = true;
    return start ? start(launch, false) : 0;
}

#ifdef Q_OS_WIN

qint64 ShellLauncher::StartProcess(const Launch& launch, bool wait) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // Asks for the process handle, which the wait and the id below need and which is closed at the
    // end.
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    if (auto* window = qobject_cast<QWidget*>(parent()))
        info.hwnd = reinterpret_cast<HWND>(window->window()->winId());
    // The structure holds bare pointers into these strings, so they must outlive the call.
    const std::wstring verb = launch.verb.toStdWString();
    const std::wstring file = QDir::toNativeSeparators(launch.file).toStdWString();
    const std::wstring parameters = launch.parameters.toStdWString();
    const std::wstring directory = QDir::toNativeSeparators(launch.directory).toStdWString();
    info.lpVerb = verb.empty() ? nullptr : verb.c_str();
    info.lpFile = file.c_str();
    info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
    info.lpDirectory = directory.c_str();
    info.nShow = launch.showCmd;
    // The shell may succeed without a handle, as when a running program takes the document; that
    // gives 0 too.
    if (!ShellExecuteExW(&info) || !info.hProcess) return 0;
    if (wait) {
        while (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            Sleep(kWaitSliceMs);
        }
    }
    const qint64 id = GetProcessId(info.hProcess);
    CloseHandle(info.hProcess);
    return id;
}

#else

qint64 ShellLauncher::StartProcess(const Launch& launch, bool wait) {
    // Other verbs (print, edit, ...) have no common form on these desktops.
    if (!launch.verb.isEmpty() && launch.verb != QStringLiteral("open")) return 0;
    const QFileInfo file(QDir(launch.directory), launch.file);
    QString program;
    QStringList arguments;
    // Only a program run directly gets the parameters; the opener is given the file name alone,
    // relative to the working directory set below.
    if (!launch.document && file.isFile() && file.isExecutable()) {
        program = file.absoluteFilePath();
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
    // Read before the loop, because QProcess gives 0 once the process has ended.
    const qint64 id = process.processId();
    while (process.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Blocks for one slice at most, so events are handled again soon, and returns early when
        // the process ends.
        process.waitForFinished(kWaitSliceMs);
    }
    return id;
}

#endif

}  // namespace picoran
