#pragma once

#include <memory>

#include "model/document.h"
#include "scenarios/runner/scenario_driver.h"
#include "scenarios/runner/scenario_mode.h"
#include "support/scripted_platform.h"
#include "ui/main/form_main.h"

namespace kavrel::scenario {

// A freshly started program for one case: an empty document, a scripted platform, the main
// window loaded and shown as at start-up, and the driver of the mode acting on it. Destroyed in
// the reverse order: driver (and any view), window, platform, document.
class ScenarioProgram {
  public:
    ScenarioProgram(ScenarioMode& mode, std::u16string programFolder);
    ~ScenarioProgram();
    ScenarioProgram(const ScenarioProgram&) = delete;
    ScenarioProgram& operator=(const ScenarioProgram&) = delete;

    Document& document() { return document_; }
    ScriptedPlatform& scripted() { return scripted_; }
    FormMain& formMain() { return *formMain_; }
    ScenarioDriver& driver() { return *driver_; }

  private:
    Document document_;
    ScriptedPlatform scripted_;
    std::unique_ptr<PlatformServices> platform_;
    std::unique_ptr<FormMain> formMain_;
    std::unique_ptr<ScenarioDriver> driver_;
};

}  // namespace kavrel::scenario
