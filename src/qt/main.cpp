// kavrel: the desktop program. Starts the main window and runs until it closes.
//
//   kavrel [FILE]              opens a project file (.KVR), or imports a netlist (.NET)
//   kavrel --help | --version  prints and ends, without a display
// For checking the look without a person at the screen:
//   kavrel [FILE] --screenshot PATH   shows the main window, saves a picture of it as PATH (PNG)
//                                     and ends.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "kavrel_version.h"
#include "model/document.h"
#include "qt/app_translations.h"
#include "qt/font_resolver.h"
#include "qt/form_view.h"
#include "qt/icon_provider.h"
#include "qt/qt_platform_services.h"
#include "qt/qt_text.h"
#include "ui/main/command_line.h"
#include "ui/main/form_main.h"

namespace {

std::vector<std::u16string> ArgumentsAfterProgram(const QStringList& arguments) {
    std::vector<std::u16string> result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        result.push_back(kavrel::FromQString(arguments.at(i)));
    }
    return result;
}

void Print(std::FILE* stream, const std::u16string& text) {
    std::fputs(kavrel::ToQString(text).toLocal8Bit().constData(), stream);
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version answer before Qt looks for a display.
    QStringList raw;
    for (int i = 0; i < argc; ++i) {
        raw << QString::fromLocal8Bit(argv[i]);
    }
    const kavrel::CommandLine early = kavrel::ParseCommandLine(ArgumentsAfterProgram(raw));
    if (early.action == kavrel::CommandLine::Action::Help) {
        Print(stdout, kavrel::CommandLineHelp());
        return 0;
    }
    if (early.action == kavrel::CommandLine::Action::Version) {
        std::printf("kavrel %.*s\n", static_cast<int>(kavrel::kVersionText.size()),
                    kavrel::kVersionText.data());
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavrel"));
    QApplication::setApplicationVersion(QString::fromUtf8(
        kavrel::kVersionText.data(), static_cast<qsizetype>(kavrel::kVersionText.size())));
    // The toolkit has taken its own options (-platform, ...) out by now.
    const kavrel::CommandLine command =
        kavrel::ParseCommandLine(ArgumentsAfterProgram(QApplication::arguments()));
    if (command.action == kavrel::CommandLine::Action::Error) {
        Print(stderr, u"kavrel: " + command.error + u"\n" + kavrel::CommandLineHelp());
        return 2;
    }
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

    const bool screenshot = !command.screenshotPath.empty();
    if (!command.file.empty()) {
        // A message about the file shows over the window, so the window comes first. For a
        // picture the file is read at once, so the picture shows it.
        if (screenshot) {
            formMain.OpenAtStartUp(command.file);
        } else {
            QTimer::singleShot(0, &app, [&] { formMain.OpenAtStartUp(command.file); });
        }
    }
    int failed = 0;
    if (screenshot) {
        const QString path = kavrel::ToQString(command.screenshotPath);
        QTimer::singleShot(500, &app, [&, path] {
            if (!view.Window()->grab().save(path, "PNG")) {
                std::fprintf(stderr, "kavrel: cannot write %s\n", qPrintable(path));
                failed = 1;
            }
            QCoreApplication::quit();
        });
    }
    const int result = app.exec();
    return failed != 0 ? failed : result;
}
