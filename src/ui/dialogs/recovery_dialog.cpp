/*
 * Builds the question as a list of copies and turns the user's choice into two answers, one index
 * to restore and a list of indexes to discard. Each row stores its copy's index into
 * LeftCopies::sound, and the choice is read back through those stored numbers, so they stay right
 * as rows leave the list. A change of selection sets the buttons and the note again. Discard works
 * in rounds and ends the dialog when no row is left; Restore ends it at once, with exactly one row
 * chosen.
 */
#include "ui/dialogs/recovery_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/text/shown_text.h"

namespace picoran {

namespace {

constexpr int kListWidth = 560;
constexpr int kVisibleRows = 8;
constexpr int kCopyIndexRole = Qt::UserRole;
constexpr int kShownNamesAside = 3;

QString FileText(const LeftCopy& copy) {
    if (copy.filePath.empty()) return RecoveryDialog::tr("新規ファイル");
    // A name may hold line breaks and escape sequences: shown written out.
    return ShownText(QDir::toNativeSeparators(QString::fromStdString(copy.filePath)));
}

// What else was found: damaged copies put aside and copies left for later.
QString FoundBesides(const LeftCopies& copies) {
    // Stays empty when nothing was put aside and nothing was unreadable; the constructor then adds
    // no label at all.
    QStringList lines;
    if (!copies.keptAside.isEmpty()) {
        lines << RecoveryDialog::tr(
                     "壊れていたコピー %1 個は開かずに、名前を変えて残してあります：")
                     .arg(copies.keptAside.size());
        lines << FewNames(copies.keptAside);
    }
    if (copies.unreadable > 0)
        lines << RecoveryDialog::tr(
                     "いま読めないコピー %1 個は、次に起動したときにもう一度調べます。")
                     .arg(copies.unreadable);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString FewNames(const QStringList& names) {
    QStringList lines;
    for (qsizetype i = 0; i < names.size() && i < kShownNamesAside; ++i)
        lines << RecoveryDialog::tr("　") + ShownText(QDir::toNativeSeparators(names[i]));
    // The count line comes only past the limit: five names give three lines and ほか 2 個, three
    // names give three lines and no count, and no names give an empty string.
    if (names.size() > kShownNamesAside)
        lines << RecoveryDialog::tr("　ほか %1 個").arg(names.size() - kShownNamesAside);
    return lines.join(QLatin1Char('\n'));
}

RecoveryDialog::RecoveryDialog(const LeftCopies& copies, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("recoveryDialog"));
    setWindowTitle(tr("作業の復元"));
    setAccessibleDescription(
        tr("正常に終了しなかったエディタの、保存されていない作業を選んで復元する。"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("エディタが正常に終了しなかったため、保存されていない作業が残っています。\n"
                      "復元する作業を選んでください。"),
                   this));

    copyList_ = new QTreeWidget(this);
    copyList_->setObjectName(QStringLiteral("copyList"));
    copyList_->setHeaderLabels({tr("作業ファイル"), tr("日時"), tr("ステージ総数")});
    copyList_->setRootIsDecorated(false);
    copyList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    copyList_->setTextElideMode(Qt::ElideMiddle);
    for (std::size_t i = 0; i < copies.sound.size(); ++i) {
        const LeftCopy& copy = copies.sound[i];
        auto* row = new QTreeWidgetItem(
            copyList_,
            {FileText(copy), copy.written.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")),
             QString::number(copy.stageCount)});
        row->setData(0, kCopyIndexRole, static_cast<int>(i));
        row->setToolTip(0, FileText(copy));
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // Filled in the order of the stored indexes and never shortened, so that fileNewer_[index]
        // still fits its copy after other rows are discarded.
        fileNewer_.push_back(copy.fileNewer);
        if (copy.fileNewer) row->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    }
    QHeaderView* header = copyList_->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // Room for at most eight rows and at least two: twenty copies give 8, one copy gives 1, which
    // the max below raises to 2.
    const int rows = std::min<int>(kVisibleRows, static_cast<int>(copies.sound.size()));
    copyList_->setMinimumSize(kListWidth, header->sizeHint().height() +
                                              copyList_->sizeHintForRow(0) * std::max(rows, 2) +
                                              2 * copyList_->frameWidth());
    layout->addWidget(copyList_);

    // The newest is chosen, so that Return restores it.
    if (QTreeWidgetItem* newest = copyList_->topLevelItem(0)) {
        copyList_->setCurrentItem(newest);
        newest->setSelected(true);
    }
    fileNewerNote_ =
        new QLabel(tr("この作業のあとで、作業ファイルはほかのプログラムによって保存されています。\n"
                      "復元して上書き保存するときに、上書きするかどうかをお尋ねします。"),
                   this);
    fileNewerNote_->setObjectName(QStringLiteral("fileNewerLabel"));
    layout->addWidget(fileNewerNote_);
    if (const QString besides = FoundBesides(copies); !besides.isEmpty()) {
        auto* note = new QLabel(besides, this);
        note->setObjectName(QStringLiteral("foundBesidesLabel"));
        layout->addWidget(note);
    }
    layout->addWidget(new QLabel(
        tr("復元も破棄もしなかった作業は、次に起動したときにもう一度表示されます。"), this));

    auto* buttons = new QDialogButtonBox(this);
    restoreButton_ = buttons->addButton(tr("復元する(&R)"), QDialogButtonBox::AcceptRole);
    restoreButton_->setObjectName(QStringLiteral("restoreButton"));
    discardButton_ = buttons->addButton(tr("破棄する(&D)"), QDialogButtonBox::DestructiveRole);
    discardButton_->setObjectName(QStringLiteral("discardButton"));
    QPushButton* later = buttons->addButton(tr("後で決める(&L)"), QDialogButtonBox::RejectRole);
    later->setObjectName(QStringLiteral("laterButton"));
    restoreButton_->setDefault(true);
    layout->addWidget(buttons);

    connect(restoreButton_, &QPushButton::clicked, this, [this] { Restore(); });
    connect(discardButton_, &QPushButton::clicked, this, [this] { Discard(); });
    // Rejecting leaves restored_ unset but keeps discarded_, so copies discarded in earlier rounds
    // stay discarded while the rest wait.
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    connect(copyList_, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(copyList_, &QTreeWidget::itemDoubleClicked, this, [this] { Restore(); });
    copyList_->setFocus();
    // The first row was selected before the signal was connected, so the buttons and the note get
    // their first state here.
    UpdateButtons();
}

std::vector<int> RecoveryDialog::ChosenCopies() const {
    std::vector<int> chosen;
    for (const QTreeWidgetItem* row : copyList_->selectedItems())
        chosen.push_back(row->data(0, kCopyIndexRole).toInt());
    // selectedItems() promises no order, so the indexes are sorted into the order of the list.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

void RecoveryDialog::UpdateButtons() {
    const std::size_t chosen = copyList_->selectedItems().size();
    // Several copies can be discarded together, but only one restored, as restored_ holds a single
    // index.
    restoreButton_->setEnabled(chosen == 1);
    discardButton_->setEnabled(chosen > 0);
    UpdateFileNewerNote();
}

// Told for the copy chosen, and while several are chosen for any of them.
void RecoveryDialog::UpdateFileNewerNote() {
    bool newer = false;
    for (const int copy : ChosenCopies())
        newer = newer || fileNewer_[static_cast<std::size_t>(copy)];
    fileNewerNote_->setVisible(newer);
}

void RecoveryDialog::Restore() {
    const std::vector<int> chosen = ChosenCopies();
    // A double click comes here without the button, so the button's disabled state alone does not
    // ensure a single choice.
    if (chosen.size() != 1) return;
    restored_ = chosen.front();
    accept();
}

void RecoveryDialog::Discard() {
    // Read before the rows are rebuilt, since the choice lies in the rows. Rounds add up: of
    // copies 0 to 4, discarding 1 and 3 and then 0 gives {1, 3, 0}, sorted within a round only.
    for (const int copy : ChosenCopies()) discarded_.push_back(copy);
    // The rows kept are put in again at once: rows taken out one by one cost
    // each the rows after it, and thousands freeze the window.
    QList<QTreeWidgetItem*> kept;
    // clear() below deletes the rows, so the kept ones are cloned; a clone carries its stored
    // index, icon and tooltip, but not the selection.
    for (int i = 0; i < copyList_->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* row = copyList_->topLevelItem(i); !row->isSelected())
            kept << row->clone();
    copyList_->clear();
    copyList_->addTopLevelItems(kept);
    // What is left waits for a decision; with nothing left, nothing does.
    QTreeWidgetItem* next = copyList_->topLevelItem(0);
    // Accepted here with restored_ unset: a caller tells this from a restore by Restored(), not by
    // the dialog's result.
    if (!next) {
        accept();
        return;
    }
    copyList_->setCurrentItem(next);
    next->setSelected(true);
    // Return restores the one now chosen, as at first.
    copyList_->setFocus();
}

}  // namespace picoran
