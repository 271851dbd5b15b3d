#include "scenarios/runner/qt_mode.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "qt/child_window_host.h"
#include "qt/font_resolver.h"
#include "qt/form_view.h"
#include "scenarios/runner/qt_driver.h"
#include "scenarios/runner/scripted_platform_proxy.h"
#include "ui/main/form_main.h"

namespace kavrel::scenario {

namespace {

// The offscreen platform warns about window features it does without (raise, size hints) and
// about a missing runtime folder; those say nothing about the program and would bury the report.
void QuietPlatformMessages(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtWarningMsg &&
        (message.startsWith(QStringLiteral("This plugin does not support")) ||
         message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR")))) {
        return;
    }
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
}

// The script answers message boxes and file dialogs and sees the shell opens, as headless; the
// child windows are shown for real, as Qt dialogs of the main window.
class QtScriptedPlatform : public ScriptedPlatformProxy {
  public:
    using ScriptedPlatformProxy::ScriptedPlatformProxy;

    ChildWindowHost& ChildWindows() { return children_; }

    void ShowModal(Form& child) override {
        children_.ShowModal(child);   // the view opens as the form shows
        Scripted().ShowModal(child);  // logged; the form is shown already
    }

  private:
    ChildWindowHost children_;
};

class QtMode : public ScenarioMode {
  public:
    QtMode(int& argc, char** argv) {
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        }
        qInstallMessageHandler(QuietPlatformMessages);
        application_ = std::make_unique<QApplication>(argc, argv);
        UseDesignUserInterfaceFont();  // the program's own font, so widgets lay out as they do
                                       // there
    }

    ~QtMode() override { QtDriver::ProcessEvents(); }

    std::string Name() const override { return "qt"; }

    std::unique_ptr<PlatformServices> MakePlatform(ScriptedPlatform& scripted) override {
        auto platform = std::make_unique<QtScriptedPlatform>(scripted);
        platform_ = platform.get();
        return platform;
    }

    std::unique_ptr<ScenarioDriver> Start(FormMain& formMain) override {
        QtDriver::ProcessEvents();
        auto view = std::make_unique<FormView>(formMain, FormView::WindowKind::Main);
        platform_->ChildWindows().SetOwner(view->Window());
        formMain.Show();
        return std::make_unique<QtDriver>(std::move(view), platform_->ChildWindows());
    }

  private:
    std::unique_ptr<QApplication> application_;
    QtScriptedPlatform* platform_ = nullptr;  // the platform of the program being started
};

}  // namespace

std::unique_ptr<ScenarioMode> MakeQtMode(int& argc, char** argv) {
    return std::make_unique<QtMode>(argc, argv);
}

}  // namespace kavrel::scenario
