// The main window's controls as its layout makes them: named for the tests
// that find them, their captions and hints the main window's source texts, set
// in the language shown and again when it changes.
#pragma once

#include <QRect>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace picoran {

class ArrowSpinBox;
class TranslatedTexts;

void KeepHint(TranslatedTexts& texts, QWidget* control, const char* hint, bool showTooltip = false);
// The name the assistive tools read for a control that shows no caption of its own.
void KeepAccessibleName(TranslatedTexts& texts, QWidget* control, const char* name);
QPushButton* MakeButton(TranslatedTexts& texts, QWidget* parent, const char* name,
                        const QRect& place, const char* caption, const char* hint);
// A spin of the stage numbers, 1 to 16.
ArrowSpinBox* MakeSpin(TranslatedTexts& texts, QWidget* parent, const char* name, int x, int y,
                       const char* hint);
// A field of a name, typed up to its limit in bytes.
QLineEdit* MakeNameEdit(TranslatedTexts& texts, QWidget* parent, const char* name, int x, int y,
                        const char* hint);
QLabel* MakeCaption(TranslatedTexts& texts, QWidget* parent, const char* name, int x, int y,
                    const char* caption);

}  // namespace picoran
