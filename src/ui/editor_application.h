// The application as the editor sets it up before its first window: its name,
// font and translations.
#pragma once

class QApplication;

namespace picoran {

void SetUpEditorApplication(QApplication& app);

}  // namespace picoran
