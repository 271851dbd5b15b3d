#pragma once

#include <memory>
#include <string>

#include "scenarios/runner/scenario_driver.h"
#include "support/scripted_platform.h"

namespace kavrel {
class FormMain;
}

namespace kavrel::scenario {

// How the cases of one run meet the program: headless on the control models, or on the Qt
// widgets.
class ScenarioMode {
  public:
    virtual ~ScenarioMode() = default;

    virtual std::string Name() const = 0;
    // The platform services the program gets; the script's answers come from `scripted`.
    virtual std::unique_ptr<PlatformServices> MakePlatform(ScriptedPlatform& scripted) = 0;
    // Starts the freshly made main window (Form_Load, shown) and returns the driver for it.
    virtual std::unique_ptr<ScenarioDriver> Start(FormMain& formMain) = 0;
};

// The mode that acts on the control models themselves; needs no display.
std::unique_ptr<ScenarioMode> MakeHeadlessMode();

}  // namespace kavrel::scenario
