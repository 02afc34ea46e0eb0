// キーの割り当て: every command with its keys; the one chosen gets the key
// recorded below in place of its keys or beside them, loses its keys, or
// gets its default keys back, as all do at once. A key that another command
// has is moved only when the user says so.
#pragma once

#include <QDialog>
#include <vector>

#include "ui/actions/key_bindings.h"
#include "ui/text/translated_texts.h"

class QKeySequenceEdit;
class QPushButton;
class QTreeWidget;

namespace picoran {

class Platform;

class KeyBindingsDialog : public QDialog {
    Q_OBJECT

  public:
    KeyBindingsDialog(Platform& platform, QWidget* parent);

    // The keys to show, each command's as in force now.
    void Load(const std::vector<KeyBinding>& bindings);
    const std::vector<KeyBinding>& Bindings() const { return bindings_; }

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    KeyBinding* Chosen();
    // The recorded key given to the chosen command, alone or beside its keys.
    void GiveKey(bool alone);
    void ShowRow(int row);
    void ShowAll();

    Platform& platform_;
    std::vector<KeyBinding> bindings_;
    QTreeWidget* list_ = nullptr;
    QKeySequenceEdit* keyEdit_ = nullptr;
    QPushButton* changeButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* resetAllButton_ = nullptr;
    TranslatedTexts texts_;
};

}  // namespace picoran
