/*
 * Supplies the headless mode. The program gets the scripted platform through a proxy, and Start
 * shows the main window and returns a driver that acts on the control models directly, with no
 * display or event loop.
 */
#include "scenarios/runner/headless_driver.h"
#include "scenarios/runner/scenario_mode.h"
#include "scenarios/runner/scripted_platform_proxy.h"
#include "ui/main/form_main.h"

namespace kavrel::scenario {

namespace {

class HeadlessMode : public ScenarioMode {
  public:
    std::string Name() const override { return "headless"; }

    std::unique_ptr<PlatformServices> MakePlatform(ScriptedPlatform& scripted) override {
        return std::make_unique<ScriptedPlatformProxy>(scripted);
    }

    std::unique_ptr<ScenarioDriver> Start(FormMain& formMain) override {
        formMain.Show();
        return std::make_unique<HeadlessDriver>(formMain);
    }
};

}  // namespace

std::unique_ptr<ScenarioMode> MakeHeadlessMode() {
    return std::make_unique<HeadlessMode>();
}

}  // namespace kavrel::scenario
