/*
 * Edits a copy of the key bindings in a two-column list. Load takes the copy and makes one row per
 * binding; row N shows bindings_[N], and that number is the only link between them, so the list
 * must not be sorted or filtered. A key recorded in the field reaches the chosen command through
 * GiveKey, while the clear and reset buttons change the copy directly, and the rows are redrawn
 * after each change. OK and Cancel merely close the dialog with its result, leaving the vector
 * given to Load untouched.
 */
#include "ui/dialogs/key_bindings_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/platform/platform.h"

namespace picoran {

namespace {

constexpr int kCommandColumn = 0;
constexpr int kKeysColumn = 1;

QPushButton* MakeButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Two keys come out as "Ctrl+S, F2", in the platform's own notation; no keys give an empty text.
QString KeysText(const QList<QKeySequence>& keys) {
    QStringList texts;
    for (const QKeySequence& key : keys) texts << key.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}

}  // namespace

KeyBindingsDialog::KeyBindingsDialog(Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      platform_(platform) {
    setObjectName(QStringLiteral("keyBindingsDialog"));
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("bindingsList"));
    list_->setColumnCount(2);
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setSectionResizeMode(kCommandColumn, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(kKeysColumn, QHeaderView::ResizeToContents);
    // A stretching last section would override ResizeToContents on the keys column.
    list_->header()->setStretchLastSection(false);
    layout->addWidget(list_, 1);

    auto* editRow = new QGridLayout;
    auto* keyCaption = new QLabel(this);
    keyEdit_ = new QKeySequenceEdit(this);
    keyEdit_->setObjectName(QStringLiteral("keyEdit"));
    keyCaption->setBuddy(keyEdit_);
    changeButton_ = MakeButton(this, "changeKeyButton");
    addButton_ = MakeButton(this, "addKeyButton");
    clearButton_ = MakeButton(this, "clearKeysButton");
    resetButton_ = MakeButton(this, "resetKeysButton");
    resetAllButton_ = MakeButton(this, "resetAllKeysButton");
    editRow->addWidget(keyCaption, 0, 0);
    editRow->addWidget(keyEdit_, 0, 1, 1, 2);
    editRow->addWidget(changeButton_, 0, 3);
    editRow->addWidget(addButton_, 0, 4);
    editRow->addWidget(clearButton_, 1, 2);
    editRow->addWidget(resetButton_, 1, 3);
    editRow->addWidget(resetAllButton_, 1, 4);
    layout->addLayout(editRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    // keyCaption and buttons are locals, so their pointers are copied into the lambda, which runs
    // again long after the constructor has ended. ShowAll is part of it because the commands'
    // captions change with the language too.
    texts_.Keep([=, this] {
        setWindowTitle(tr("キーの割り当て"));
        setAccessibleDescription(tr("コマンドを選び、新しいキーを押して変更か追加を選ぶ。"));
        list_->setHeaderLabels({tr("コマンド"), tr("キー")});
        keyCaption->setText(tr("新しいキー(&N):"));
        changeButton_->setText(tr("変更(&C)"));
        addButton_->setText(tr("追加(&A)"));
        clearButton_->setText(tr("キーを消す(&D)"));
        resetButton_->setText(tr("既定に戻す(&R)"));
        resetAllButton_->setText(tr("すべて既定に戻す(&E)"));
        buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
        buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
        ShowAll();
    });
    // One key combination is recorded: the field is left for 変更 as soon as
    // it has one, which ends the recording, so that Enter, Tab and the
    // buttons' letters act again instead of being recorded.
    keyEdit_->installEventFilter(this);
    connect(keyEdit_, &QKeySequenceEdit::keySequenceChanged, this,
            [this](const QKeySequence& recorded) {
                // Cuts "Ctrl+K, Ctrl+C" down to "Ctrl+K". Setting it raises this signal once more,
                // but with a count of 1, so it stops there.
                if (recorded.count() > 1) keyEdit_->setKeySequence(QKeySequence(recorded[0]));
            });
    connect(changeButton_, &QPushButton::clicked, this, [this] { GiveKey(true); });
    connect(addButton_, &QPushButton::clicked, this, [this] { GiveKey(false); });
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        if (KeyBinding* chosen = Chosen()) chosen->keys.clear();
        // With no row chosen the index is -1, for which the list has no item, and ShowRow returns.
        ShowRow(list_->currentIndex().row());
    });
    connect(resetButton_, &QPushButton::clicked, this, [this] {
        if (KeyBinding* chosen = Chosen()) chosen->keys = chosen->defaults;
        ShowAll();
    });
    connect(resetAllButton_, &QPushButton::clicked, this, [this] {
        for (KeyBinding& binding : bindings_) binding.keys = binding.defaults;
        ShowAll();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(560, 520);
}

void KeyBindingsDialog::Load(const std::vector<KeyBinding>& bindings) {
    bindings_ = bindings;
    list_->clear();
    // The list owns the items, and clear() above deleted the former ones. They start blank and
    // ShowAll fills them in.
    for (std::size_t row = 0; row < bindings_.size(); ++row) new QTreeWidgetItem(list_);
    ShowAll();
    if (!bindings_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
    // A key recorded earlier must not carry over to the newly loaded bindings.
    keyEdit_->clear();
}

bool KeyBindingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == keyEdit_ && event->type() == QEvent::KeyPress) {
        // A modifier arrives as a key press of its own. For Ctrl+K, the Ctrl press leaves the
        // focus alone so that recording goes on, and the K press moves it.
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Control:
            case Qt::Key_Shift:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
            case Qt::Key_AltGr:
                break;
            default:
                // Queued because the filter sees the key before the field does: the focus moves
                // only after the field has recorded it.
                QMetaObject::invokeMethod(
                    changeButton_, [this] { changeButton_->setFocus(Qt::OtherFocusReason); },
                    Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void KeyBindingsDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) texts_.SetAgain();
}

// Null when no row is current (-1). The pointer leads into bindings_, so it is good only until the
// next Load.
KeyBinding* KeyBindingsDialog::Chosen() {
    const int row = list_->currentIndex().row();
    if (row < 0 || row >= static_cast<int>(bindings_.size())) return nullptr;
    return &bindings_[static_cast<std::size_t>(row)];
}

// Takes the recorded key for the chosen command, asking first if another one holds it. If that is
// F2 and the command has F1, alone leaves F2 only, otherwise F1 and F2. Without a command or a key
// nothing happens.
void KeyBindingsDialog::GiveKey(bool alone) {
    KeyBinding* chosen = Chosen();
    const QKeySequence recorded = keyEdit_->keySequence();
    if (!chosen || recorded.isEmpty()) return;
    const QKeySequence key(recorded[0]);
    if (const KeyBinding* holder = HolderOf(bindings_, key, chosen->name)) {
        const QString question =
            tr("%1 は「%2」に割り当てられています。\n「%3」に移しますか？")
                .arg(key.toString(QKeySequence::NativeText), holder->caption(), chosen->caption());
        // Refusing returns before anything is changed, and the recorded key stays in the field.
        // That is why the old keys are cleared only further down.
        if (!platform_.AskYesNo(question)) return;
        for (KeyBinding& binding : bindings_)
            if (binding.name == holder->name) binding.keys.removeAll(key);
    }
    if (alone) chosen->keys.clear();
    // Adding a key the command already has does not list it twice.
    if (!chosen->keys.contains(key)) chosen->keys << key;
    keyEdit_->clear();
    // All rows, since the former holder's row may have changed as well.
    ShowAll();
}

void KeyBindingsDialog::ShowRow(int row) {
    QTreeWidgetItem* item = list_->topLevelItem(row);
    if (!item || row >= static_cast<int>(bindings_.size())) return;
    const KeyBinding& binding = bindings_[static_cast<std::size_t>(row)];
    // A binding without a caption function is shown by its name.
    item->setText(kCommandColumn, binding.caption ? binding.caption() : binding.name);
    // The name goes along as data, as the text shown varies with the language.
    item->setData(kCommandColumn, Qt::UserRole, binding.name);
    item->setText(kKeysColumn, KeysText(binding.keys));
}

void KeyBindingsDialog::ShowAll() {
    for (int row = 0; row < list_->topLevelItemCount(); ++row) ShowRow(row);
}

}  // namespace picoran
