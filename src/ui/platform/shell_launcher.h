// Hands a file to the system: a program runs with its parameters, a document
// opens in the program associated with it; optionally waits for the end while
// the windows stay responsive.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace picoran {

class ShellLauncher : public QObject {
  public:
    static constexpr int kShowNormal = 5;  // show the started program's window (SW_SHOW)
    // What starting tells when a program that was already running took the file
    // and no process was started (on Windows, a browser opening a page).
    static constexpr qint64 kNoNewProcess = -1;

    explicit ShellLauncher(QObject* owner);

    // What is handed to the system, after the defaults are applied.
    struct Launch {
        QString file;        // the document or program
        QString parameters;  // a program's parameters; empty for a document
        QString verb;        // "open", or empty for the file's default action
        QString directory;   // the working directory, never empty
        int showCmd = kShowNormal;
        bool document = false;  // open the file as a document even when it is executable
    };

    // Starts the file; returns the id of the started process, kNoNewProcess,
    // or 0 when nothing could be started. An empty directory means the current directory; a
    // relative file name is taken from that directory. With wait, returns only
    // after the process has ended, handling window events
    // meanwhile, so other commands may run inside the wait.
    qint64 ExecuteFile(const QString& fileName, const QString& parameters, const QString& verb,
                       const QString& directory, int showCmd, bool wait);

    // Opens a document in the desktop's program for it (for a page, the default
    // browser), never running it, without waiting.
    qint64 OpenDocument(const QString& fileName);

    // The step that really starts a process; tests put a recorder in its place.
    std::function<qint64(const Launch& launch, bool wait)> start;

    // Starts the launch without any shell: on Windows through the shell's
    // execute call, elsewhere an executable file that is no document runs itself with its
    // parameters split into a list, and any other file goes as one argument
    // to the desktop's opener (xdg-open; open on macOS).
    qint64 StartProcess(const Launch& launch, bool wait);
};

}  // namespace picoran
