#pragma once

#include <memory>

#include "scenarios/runner/scenario_mode.h"

namespace kavrel::scenario {

// The mode that runs the cases on the real Qt widgets. Makes the QApplication (on the offscreen
// platform unless QT_QPA_PLATFORM is set), which lives as long as the mode.
std::unique_ptr<ScenarioMode> MakeQtMode(int& argc, char** argv);

}  // namespace kavrel::scenario
