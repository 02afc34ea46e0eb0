// The texts a window shows in the language shown: each set at once and set
// again when the language changes (on the window's LanguageChange event).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace picoran {

// A source text (Japanese, UTF-8) in the language shown, translated in its
// context; the source text itself where the translation has none.
inline QString Translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

class TranslatedTexts {
  public:
    // Runs the setter now and again after each change of the language.
    void Keep(std::function<void()> set) {
        set();
        setters_.push_back(std::move(set));
    }
    void SetAgain() const {
        for (const auto& set : setters_) set();
    }

  private:
    std::vector<std::function<void()>> setters_;
};

}  // namespace picoran
