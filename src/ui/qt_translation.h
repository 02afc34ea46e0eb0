// Qt's own texts (file dialogs, standard buttons) in Japanese, beside the
// editor's own Japanese texts.
#pragma once

class QTranslator;

namespace picoran {

// Installs Qt's Japanese translation from Qt's translations folder; returns it
// (owned by the application), or nullptr where it is not installed.
QTranslator* InstallQtJapanese();

}  // namespace picoran
