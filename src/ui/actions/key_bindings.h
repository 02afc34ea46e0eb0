// Keys of one's own: the keys of every command that the menus declare, as the
// user set them over the defaults, remembered in the settings (one list of
// keys per command's objectName, only where it differs from the default).
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace picoran {

class EditorSettings;

struct KeyBinding {
    QString name;                      // the command's objectName
    std::function<QString()> caption;  // in the language shown, without access letters
    QList<QKeySequence> defaults;
    QList<QKeySequence> keys;  // in force
};

class KeyBindings {
  public:
    explicit KeyBindings(EditorSettings& settings) : settings_(settings) {}

    // A command's keys by default; its keys in force are returned, as remembered.
    QList<QKeySequence> Declare(const QString& name, std::function<QString()> caption,
                                const QList<QKeySequence>& defaults);
    const std::vector<KeyBinding>& All() const { return bindings_; }
    // Takes the keys of every command, remembers them and tells the menus.
    void Set(const std::vector<KeyBinding>& bindings);
    void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }
    QList<QKeySequence> KeysOf(const QString& name) const;

  private:
    EditorSettings& settings_;
    std::vector<KeyBinding> bindings_;  // in the menus' order
    std::function<void()> changed_;
};

// The command, other than `except`, that has the key in force.
const KeyBinding* HolderOf(const std::vector<KeyBinding>& bindings, const QKeySequence& key,
                           const QString& except);

}  // namespace picoran
