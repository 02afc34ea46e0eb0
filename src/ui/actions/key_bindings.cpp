/*
 * Holds the list of bindings that Declare fills and Set changes. Declare lays the remembered keys
 * over the defaults. Set stores the new keys in the list, hands them to the settings, and only
 * then calls the change callback, so a listener that asks KeysOf gets the new keys. HolderOf
 * searches whatever list it is given, which may be a copy not yet passed to Set.
 */
#include "ui/actions/key_bindings.h"

#include <QMap>

#include "ui/settings/editor_settings.h"

namespace picoran {

namespace {

constexpr const char* kKeyGroup = "keys/";

// Keys as "Ctrl+S; Ctrl+Y"; none as an empty text. What does not read as a
// key is left out.
QList<QKeySequence> KeysFrom(const QString& text) {
    QList<QKeySequence> keys;
    for (const QKeySequence& key : QKeySequence::listFromString(text, QKeySequence::PortableText))
        if (!key.isEmpty() && key[0].key() != Qt::Key_unknown && !keys.contains(key)) keys << key;
    return keys;
}

}  // namespace

QList<QKeySequence> KeyBindings::Declare(const QString& name, std::function<QString()> caption,
                                         const QList<QKeySequence>& defaults) {
    QList<QKeySequence> keys = defaults;
    // A remembered text replaces the defaults whole. An empty one counts too and gives a command
    // without keys; only the absence of a text leaves the defaults.
    if (const std::optional<QString> kept = settings_.Keys(QLatin1String(kKeyGroup) + name))
        keys = KeysFrom(*kept);
    bindings_.push_back({name, std::move(caption), defaults, keys});
    return keys;
}

QList<QKeySequence> KeyBindings::KeysOf(const QString& name) const {
    for (const KeyBinding& binding : bindings_)
        if (binding.name == name) return binding.keys;
    return {};
}

void KeyBindings::Set(const std::vector<KeyBinding>& bindings) {
    QMap<QString, std::optional<QString>> remembered;
    // Names that were never declared are skipped, and a declared command that is not in the
    // argument keeps its keys.
    for (const KeyBinding& binding : bindings)
        for (KeyBinding& kept : bindings_)
            if (kept.name == binding.name) {
                kept.keys = binding.keys;
                // No value stands for "as the default". The comparison heeds order, so the default
                // keys in another order are remembered as a text.
                remembered.insert(QLatin1String(kKeyGroup) + kept.name,
                                  kept.keys == kept.defaults
                                      ? std::nullopt
                                      : std::optional<QString>(QKeySequence::listToString(
                                            kept.keys, QKeySequence::PortableText)));
            }
    settings_.SetKeys(remembered);
    if (changed_) changed_();
}

const KeyBinding* HolderOf(const std::vector<KeyBinding>& bindings, const QKeySequence& key,
                           const QString& except) {
    for (const KeyBinding& binding : bindings)
        if (binding.name != except && binding.keys.contains(key)) return &binding;
    return nullptr;
}

}  // namespace picoran
