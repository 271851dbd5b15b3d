/*
 * Builds one running program for a case. The scripted platform gets the folder, the mode wraps it,
 * the main form is made on it, and the mode starts it. Teardown runs in reverse because the driver
 * refers to the form and the form to the platform.
 */
#include "scenarios/runner/scenario_program.h"

namespace kavrel::scenario {

ScenarioProgram::ScenarioProgram(ScenarioMode& mode, std::u16string programFolder) {
    scripted_.SetProgramFolder(std::move(programFolder));
    platform_ = mode.MakePlatform(scripted_);
    formMain_ = std::make_unique<FormMain>(document_, *platform_);
    driver_ = mode.Start(*formMain_);
}

ScenarioProgram::~ScenarioProgram() {
    driver_.reset();
    formMain_.reset();
    platform_.reset();
}

}  // namespace kavrel::scenario
