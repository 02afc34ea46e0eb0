/*
 * Builds controls for the main window and ties their texts to the language shown. The button, spin
 * and edit makers create a child of the given parent, name and place it, then register closures
 * with TranslatedTexts. Each closure looks its source text up when it runs, so running it again is
 * enough to change the language.
 */
#include "ui/panels/window_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/document.h"
#include "ui/main_window/main_window_texts.h"
#include "ui/panels/arrow_spin_box.h"
#include "ui/text/hints.h"
#include "ui/text/label_place.h"
#include "ui/text/name_text.h"
#include "ui/text/translated_texts.h"

namespace picoran {

// The closure holds the pointers, not the characters: hint must stay valid as long as the closure
// may run, as a string literal does, and control must still exist then.
void KeepHint(TranslatedTexts& texts, QWidget* control, const char* hint, bool showTooltip) {
    texts.Keep([control, hint, showTooltip] {
        SetHint(control, Translated(kMainWindowTexts, hint), showTooltip);
    });
}

void KeepAccessibleName(TranslatedTexts& texts, QWidget* control, const char* name) {
    texts.Keep([control, name] { control->setAccessibleName(Translated(kMainWindowTexts, name)); });
}

QPushButton* MakeButton(TranslatedTexts& texts, QWidget* parent, const char* name,
                        const QRect& place, const char* caption, const char* hint) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    // The lookup sits inside the closure because caption is the source text; a translation
    // captured here would stay in the old language.
    texts.Keep([button, caption] { button->setText(Translated(kMainWindowTexts, caption)); });
    KeepHint(texts, button, hint);
    return button;
}

ArrowSpinBox* MakeSpin(TranslatedTexts& texts, QWidget* parent, const char* name, int x, int y,
                       const char* hint) {
    auto* spin = new ArrowSpinBox(1, kStageCount, 1, parent);
    spin->setObjectName(QLatin1String(name));
    spin->setGeometry(x, y, 41, 21);
    KeepHint(texts, spin, hint);
    return spin;
}

QLineEdit* MakeNameEdit(TranslatedTexts& texts, QWidget* parent, const char* name, int x, int y,
                        const char* hint) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    // The edit is the validator's parent and so deletes it; setValidator alone takes no ownership.
    edit->setValidator(new NameValidator(edit));
    edit->setGeometry(x, y, 121, 20);
    // Keeps input methods from composing text in this field.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    KeepHint(texts, edit, hint);
    return edit;
}

QLabel* MakeCaption(TranslatedTexts& texts, QWidget* parent, const char* name, int x, int y,
                    const char* caption) {
    return MakeLabel(texts, parent, name, x, y, kMainWindowTexts, caption);
}

}  // namespace picoran
