#include "qt/app_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kavrel {

namespace {

// Qt's Japanese catalogue lacks the type names the file dialog takes from the file icon
// provider, so its type column would read "Folder" beside Japanese texts.
class FileTypeNameTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) {
            return {};
        }
        if (qstrcmp(sourceText, "Folder") == 0) {
            return QStringLiteral("フォルダ");
        }
        if (qstrcmp(sourceText, "Drive") == 0) {
            return QStringLiteral("ドライブ");
        }
        return {};
    }

    bool isEmpty() const override { return false; }
};

}  // namespace

bool InstallJapaneseQtTranslations(QCoreApplication& app) {
    QCoreApplication::installTranslator(new FileTypeNameTranslator(&app));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace kavrel
