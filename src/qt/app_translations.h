#pragma once

class QCoreApplication;

namespace kavrel {

// Loads Qt's own Japanese texts (message box buttons, file dialog) from Qt's translations folder
// and installs them in app. Returns false, leaving Qt's English texts, when they are missing.
bool InstallJapaneseQtTranslations(QCoreApplication& app);

}  // namespace kavrel
