/*
 * Turns one parsed case into an outcome. A syntax error fails at its own line without starting the
 * program, and a failed start fails at the case line. The steps then run in order until the first
 * StepFailure, reported at that step's line. FinishCase runs the end-of-case checks last, and
 * their failure is reported at the case line.
 */
#include "scenarios/runner/case_runner.h"

#include <memory>

#include "scenarios/runner/case_execution.h"
#include "scenarios/runner/step_failure.h"

namespace kavrel::scenario {

CaseOutcome RunCase(const ScenarioCase& scenarioCase, ScenarioMode& mode) {
    if (scenarioCase.syntaxError) {
        return {false, scenarioCase.syntaxError->line,
                "syntax error: " + scenarioCase.syntaxError->message};
    }
    std::unique_ptr<CaseExecution> execution;
    try {
        execution = std::make_unique<CaseExecution>(mode);
    } catch (const std::exception& error) {
        return {false, scenarioCase.line,
                "the program could not be started: " + std::string(error.what())};
    }
    for (const ScenarioStep& step : scenarioCase.steps) {
        // Only StepFailure is caught here; any other exception from a step leaves RunCase.
        try {
            execution->RunStep(step);
        } catch (const StepFailure& failure) {
            return {false, step.line, failure.what()};
        }
    }
    try {
        execution->FinishCase();
    } catch (const StepFailure& failure) {
        return {false, scenarioCase.line, failure.what()};
    }
    return {true, 0, {}};
}

}  // namespace kavrel::scenario
