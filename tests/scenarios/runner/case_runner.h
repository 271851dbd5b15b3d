#pragma once

#include <string>

#include "scenarios/runner/scenario_mode.h"
#include "scenarios/runner/scenario_script.h"

namespace kavrel::scenario {

struct CaseOutcome {
    bool passed = false;
    int line = 0;        // where it failed
    std::string reason;  // what was expected and what was found (UTF-8, may span lines)
};

// Runs one case on a freshly started program in fresh folders, step by step, and stops at the
// first step that does not hold. At the end every message box must have been checked.
CaseOutcome RunCase(const ScenarioCase& scenarioCase, ScenarioMode& mode);

}  // namespace kavrel::scenario
