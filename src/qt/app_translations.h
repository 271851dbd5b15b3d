#pragma once

class QCoreApplication;

namespace kavrel {

// Loads Qt's own Japanese texts (message box buttons, file dialog) from Qt's translations folder
// and installs them in app, together with the file dialog's type names ("フォルダ") that Qt's
// catalogue lacks. Returns false, leaving Qt's English texts, when the catalogue is missing.
bool InstallJapaneseQtTranslations(QCoreApplication& app);

}  // namespace kavrel
