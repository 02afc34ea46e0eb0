/*
 * Carries out view commands through the shared context: flips the grid, takes new key bindings
 * once a modal dialog is accepted, and stores a language before trying to show it.
 */
#include "ui/commands/view_commands.h"

#include <QDialog>

#include "ui/actions/key_bindings.h"
#include "ui/dialogs/key_bindings_dialog.h"
#include "ui/platform/platform.h"
#include "ui/settings/editor_settings.h"
#include "ui/stage/stage_view.h"

namespace picoran {

ViewCommands::ViewCommands(CommandContext& context)
    : context_(context),
      keyBindings_([this] { return new KeyBindingsDialog(context_.platform, &context_.window); }) {}

void ViewCommands::EditKeyBindings() {
    KeyBindingsDialog& dialog = keyBindings_.Get();
    // Loaded on each run, so the dialog starts from the keys now in force.
    dialog.Load(context_.keys.All());
    if (context_.platform.ShowModal(dialog) != QDialog::Accepted) return;
    context_.keys.Set(dialog.Bindings());
}

void ViewCommands::ToggleGrid() { context_.view.SetGridShown(!context_.view.GridShown()); }

void ViewCommands::ChooseLanguage(LanguageChoice choice) {
    // Stored first: the choice stays stored even when its translation fails to load.
    context_.settings.ChooseLanguage(choice);
    if (!ShowLanguage(LanguageOf(choice), TranslationFolders(context_.programFolder)))
        context_.platform.ShowMessage(
            tr("英語の翻訳が見つからないか壊れているため、日本語で表示します。"));
}

}  // namespace picoran
