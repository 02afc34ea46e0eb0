// What the main window shares with its commands and panels: its name, the
// context of its texts, its least size and its status bar's panels.
#pragma once

#include <QString>

namespace picoran {

// Below the menu bar, at the start and at the least.
inline constexpr int kClientWidth = 632;
inline constexpr int kClientHeight = 453;

// The application's name, which also names its data folders: the same in
// every language. The window's title is its translation.
inline const QString kEditorTitle = QStringLiteral("ぴこらんステージエディタ");
// The context of the main window's texts, its menus' and its commands'.
inline constexpr const char* kMainWindowTexts = "picoran::MainWindow";

// The panels of the status bar, left to right; the last one warns while the
// recovery copy cannot be written.
enum class StatusPanel { Hint, Position, Cell, Modified, Mode, Zoom, Recovery };
// The recovery panel's text, in the language shown.
QString RecoveryFailingText();

}  // namespace picoran
