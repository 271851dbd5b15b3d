#pragma once

#include <ostream>
#include <string>

#include "scenarios/runner/scenario_mode.h"

namespace kavrel::scenario {

struct RunTotals {
    int passed = 0;
    int failed = 0;
};

// Runs every case of the scenario file at `path` and writes "ok TITLE" or "FAIL TITLE" with
// the file, line and reason for each. A file that cannot be read or has syntax errors outside
// its cases counts as one more failure, reported under the file's name.
RunTotals RunScenarioFile(const std::string& path, ScenarioMode& mode, std::ostream& out);

// The closing line: "N passed, N failed".
std::string TotalsLine(const RunTotals& totals);

}  // namespace kavrel::scenario
