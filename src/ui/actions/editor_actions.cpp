/*
 * Builds the menu bar from the rows of Actions() and keeps its items in step with the editor's
 * state. The constructor walks the table once, and AddEntry files what it creates in menus_ and
 * items_ by ActionId, where later rows find their menu and Refresh finds the item. A menu's row
 * therefore has to come before the rows inside it. A triggered item goes through Run, which runs
 * the command guarded and then refreshes the items from a newly taken state.
 */
#include "ui/actions/editor_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "editor/working_document.h"
#include "model/stage_operation_table.h"
#include "ui/actions/item_path.h"
#include "ui/actions/key_bindings.h"
#include "ui/commands/commands.h"
#include "ui/main_window/main_window_texts.h"
#include "ui/platform/guard.h"
#include "ui/stage/stage_view.h"
#include "ui/text/hints.h"
#include "ui/text/shown_text.h"
#include "ui/text/translated_texts.h"

namespace picoran {

namespace {

QList<QKeySequence> Shortcuts(const char* portableText) {
    return QKeySequence::listFromString(QString::fromLatin1(portableText),
                                        QKeySequence::PortableText);
}

// "MirrorBottomToTop" gives "mirrorBottomToTopAction".
QString OperationItemName(const char* operationName) {
    QString name = QString::fromLatin1(operationName);
    // An empty name has no first character to lower; indexing it would be out of range.
    if (!name.isEmpty()) name[0] = name[0].toLower();
    return name + QStringLiteral("Action");
}

}  // namespace

EditorActions::EditorActions(QMenuBar* bar, TranslatedTexts& texts, KeyBindings& keys,
                             Commands& commands, std::function<ActionState()> state)
    : QObject(bar), texts_(texts), keys_(keys), commands_(commands), state_(std::move(state)) {
    // Taken by reference so that the new group lands in groups_ itself. The groups have to exist
    // before AddEntry puts radio items into them.
    for (QActionGroup*& group : groups_) {
        group = new QActionGroup(this);
        group->setExclusive(true);
    }
    for (const ActionEntry& entry : Actions()) AddEntry(bar, entry);
    keys_.OnChange([this] { ApplyKeys(); });
    // Comes last because it needs the finished items, the tool actions and the menu for the recent
    // files.
    Refresh();
}

// The texts are source texts in their context, set in the language shown and
// again when it changes. An item without a caption gets one from the state.
QAction* EditorActions::AddItem(QMenu* menu, const char* context, const QString& name,
                                const char* caption, const char* hint,
                                const QList<QKeySequence>& shortcuts, bool controlKey) {
    auto* item = menu->addAction(QString());
    item->setObjectName(name);
    // The callback holds the bare pointers and reads them again at each language change, so the
    // context, caption and hint must outlive the item. None may be null; an empty caption leaves
    // the text to captionNow.
    texts_.Keep([item, context, caption, hint] {
        if (*caption) item->setText(Translated(context, caption));
        SetHint(item, Translated(context, hint));
    });
    QList<QKeySequence> defaults = shortcuts;
    // A row without shortcuts can give an empty sequence, which must not be declared as a default
    // key.
    defaults.removeAll(QKeySequence());
    // The key binding window names the command as its item does now.
    item->setShortcuts(keys_.Declare(
        name, [item] { return ItemPath(*item); }, defaults));
    boundItems_.push_back(item);
    if (controlKey) {
        // A single key belongs to the controls that own it, never to the whole
        // application: with a menu open, a letter chooses the item that has it
        // as its access letter.
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        controlKeyActions_.push_back(item);
    } else {
        // The menu also acts while the palette is the active window.
        item->setShortcutContext(Qt::ApplicationShortcut);
    }
    return item;
}

// Looks the keys up by objectName, the same name AddItem passed to Declare, so an item must keep
// its name once made.
void EditorActions::ApplyKeys() {
    for (QAction* item : boundItems_) item->setShortcuts(keys_.KeysOf(item->objectName()));
}

QMenu* EditorActions::AddSubmenu(QMenu* menu, const char* context, const char* name,
                                 const char* caption, const char* hint) {
    auto* submenu = menu->addMenu(QString());
    submenu->setObjectName(QLatin1String(name));
    texts_.Keep([submenu, context, caption, hint] {
        submenu->setTitle(Translated(context, caption));
        SetHint(submenu->menuAction(), Translated(context, hint));
    });
    return submenu;
}

void EditorActions::AddEntry(QMenuBar* bar, const ActionEntry& entry) {
    const auto row = static_cast<std::size_t>(entry.id);
    // A menu of the bar names itself, so its slot is not filled yet here. Such a row must not
    // carry kSeparatorBefore.
    QMenu* menu = menus_[static_cast<std::size_t>(entry.menu)];
    if (entry.flags & kSeparatorBefore) menu->addSeparator();
    switch (entry.kind) {
        case ActionKind::Menu: {
            menus_[row] = bar->addMenu(QString());
            menus_[row]->setObjectName(QLatin1String(entry.name));
            texts_.Keep([menu = menus_[row], caption = entry.caption] {
                menu->setTitle(Translated(kMainWindowTexts, caption));
            });
            items_[row] = menus_[row]->menuAction();
            return;
        }
        case ActionKind::Submenu:
            menus_[row] = AddSubmenu(menu, kMainWindowTexts, entry.name, entry.caption, entry.hint);
            items_[row] = menus_[row]->menuAction();
            return;
        case ActionKind::Placeholder:
            AddPlaceholder(entry, menu);
            return;
        case ActionKind::Item:
        case ActionKind::Check:
        case ActionKind::Radio:
            break;
    }
    QAction* item = AddItem(menu, kMainWindowTexts, QLatin1String(entry.name), entry.caption,
                            entry.hint, Shortcuts(entry.shortcuts), entry.flags & kControlKey);
    items_[row] = item;
    item->setCheckable(entry.kind != ActionKind::Item);
    if (entry.group != RadioGroup::None)
        groups_[static_cast<std::size_t>(entry.group)]->addAction(item);
    if (entry.flags & kHidden) item->setVisible(false);
    // The function pointer is called without a check, so a row of kind Item, Check or Radio needs
    // a run.
    connect(item, &QAction::triggered, this,
            [this, run = entry.run] { Run([this, run] { run(commands_); }); });
}

void EditorActions::AddPlaceholder(const ActionEntry& entry, QMenu* menu) {
    switch (entry.id) {
        case ActionId::Tools:
            AddTools(menu);
            break;
        case ActionId::StageOperations:
            AddStageOperations(menu);
            break;
        case ActionId::RecentFiles:
            // Only the menu is remembered; Refresh fills it. RebuildRecentFiles clears the whole
            // menu, so an item of another row placed there would be deleted while items_ still
            // points to it.
            recentMenu_ = menu;
            break;
        default:
            break;
    }
}

void EditorActions::AddTools(QMenu* menu) {
    auto* tools = new QActionGroup(this);
    tools->setExclusive(true);
    for (const StageToolEntry& entry : StageTools()) {
        QAction* item = AddItem(menu, kStageToolTexts, QLatin1String(entry.name), entry.caption,
                                entry.hint, {QKeySequence(entry.key)}, true);
        item->setCheckable(true);
        // Asked once, when the menu is built; a tool without the function counts as usable.
        if (entry.usable && !entry.usable()) {
            // A disabled item shows no hint when hovered: its caption says why.
            item->setEnabled(false);
            // Sets the same text and hint as the callback AddItem kept, and relies on running
            // after it.
            texts_.Keep([item, entry] {
                const QString why = Translated(kStageToolTexts, entry.unusableHint);
                item->setText(Translated(kStageToolTexts, entry.caption) + QStringLiteral(" — ") +
                              why);
                SetHint(item, why);
            });
        }
        tools->addAction(item);
        // Refresh indexes this list by the state's tool, so StageTools() must list the tools in
        // the order of their ids.
        toolActions_.push_back(item);
        connect(item, &QAction::triggered, this, [this, tool = entry.id] {
            Run([this, tool] { commands_.context.view.ChooseTool(tool); });
        });
    }
}

void EditorActions::AddStageOperations(QMenu* menu) {
    std::vector<QMenu*> submenus;
    for (const StageSubmenu& submenu : StageSubmenus())
        submenus.push_back(
            AddSubmenu(menu, kStageOperationTexts, "", submenu.caption, submenu.hint));
    // The submenu's value is the index into the list just built, so StageSubmenus() must keep that
    // order; at() throws for a value beyond it. The items keep the address of their row, so the
    // table must outlive them.
    for (const StageOperationEntry& operation : StageOperations()) {
        QAction* item =
            AddItem(submenus.at(static_cast<std::size_t>(operation.submenu)), kStageOperationTexts,
                    OperationItemName(operation.name), operation.caption, operation.hint,
                    Shortcuts(operation.shortcut), false);
        connect(item, &QAction::triggered, this, [this, entry = &operation] {
            Run([this, entry] { commands_.stageList.ApplyOperation(*entry); });
        });
    }
}

void EditorActions::Run(const std::function<void()>& command) {
    RunGuarded(commands_.context.platform, command);
    Refresh();
}

void EditorActions::Refresh() {
    // Taken once, so that all rows are judged by the same state.
    const ActionState state = state_();
    for (const ActionEntry& entry : Actions()) {
        QAction* item = items_[static_cast<std::size_t>(entry.id)];
        // Placeholder rows leave their slot null.
        if (!item) continue;
        if (entry.enabled) {
            const bool enabled = entry.enabled(state);
            if (QMenu* menu = menus_[static_cast<std::size_t>(entry.id)])
                menu->setEnabled(enabled);
            else
                item->setEnabled(enabled);
        }
        // Qt flips a clicked check item before its command runs; this sets it back to what the
        // state says. setChecked does not emit triggered, so the command is not run again.
        if (entry.checked) item->setChecked(entry.checked(state));
        if (entry.captionNow) item->setText(entry.captionNow(state));
    }
    // The exclusive group unchecks the tool shown before.
    toolActions_[static_cast<std::size_t>(state.tool)]->setChecked(true);
    // Rebuilds only for a changed list, not after every command.
    if (state.recentFiles != recentShown_) RebuildRecentFiles(state.recentFiles);
}

void EditorActions::RebuildRecentFiles(const QStringList& files) {
    recentShown_ = files;
    recentMenu_->clear();
    int number = 0;
    for (const QString& file : files) {
        ++number;
        // The number is filled in first, so a "%1" within a file name stays as it is. The second
        // file, "b.dat", gives "&2 b.dat" with 2 as its access key, and the object name
        // recentFile2.
        QAction* item = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(number).arg(ShownText(QFileInfo(file).fileName())));
        item->setObjectName(QStringLiteral("recentFile%1").arg(number));
        SetHint(item, ShownText(QDir::toNativeSeparators(file)));
        // The path is captured by copy, as the list passed in need not last until the click.
        connect(item, &QAction::triggered, this,
                [this, file] { Run([this, file] { commands_.files.OpenRecentFile(file); }); });
    }
}

}  // namespace picoran
