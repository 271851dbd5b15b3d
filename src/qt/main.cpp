// kavrel: the desktop program. Starts the main window and runs until it closes.
//
// For checking the look without a person at the screen:
//   kavrel --screenshot PATH   shows the main window, saves a picture of it as PATH (PNG) and
//                              ends.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "kavrel_version.h"
#include "model/document.h"
#include "qt/app_translations.h"
#include "qt/font_resolver.h"
#include "qt/form_view.h"
#include "qt/icon_provider.h"
#include "qt/qt_platform_services.h"
#include "ui/main/form_main.h"

namespace {

QString ScreenshotPath(const QStringList& arguments) {
    const int at = arguments.indexOf(QStringLiteral("--screenshot"));
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavrel"));
    QApplication::setApplicationVersion(QString::fromUtf8(
        kavrel::kVersionText.data(), static_cast<qsizetype>(kavrel::kVersionText.size())));
    kavrel::InstallJapaneseQtTranslations(app);
    kavrel::UseDesignUserInterfaceFont();
    QApplication::setWindowIcon(kavrel::LoadIcon(QStringLiteral("kavrel")));

    kavrel::Document document;
    kavrel::QtPlatformServices platform;
    kavrel::FormMain formMain(document, platform);
    kavrel::FormView view(formMain, kavrel::FormView::WindowKind::Main);
    platform.SetMainWindow(view.Window());
    // Closing the main window ends the program at once.
    QObject::connect(&view, &kavrel::FormView::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    formMain.Show();

    const QString screenshot = ScreenshotPath(QApplication::arguments());
    int failed = 0;
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(500, &app, [&] {
            if (!view.Window()->grab().save(screenshot, "PNG")) {
                std::fprintf(stderr, "kavrel: cannot write %s\n", qPrintable(screenshot));
                failed = 1;
            }
            QCoreApplication::quit();
        });
    }
    const int result = app.exec();
    return failed != 0 ? failed : result;
}
