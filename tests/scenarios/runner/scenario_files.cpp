/*
 * Runs one scenario file and reports each outcome as it comes. The file is read whole and parsed
 * into cases, and each case runs through RunCase on the given mode. An unreadable file or a
 * file-level syntax error counts as one failure under the file's path.
 */
#include "scenarios/runner/scenario_files.h"

#include <fstream>
#include <iterator>

#include "model/unicode.h"
#include "scenarios/runner/case_runner.h"
#include "scenarios/runner/scenario_script.h"

namespace kavrel::scenario {

namespace {

void ReportFailure(std::ostream& out, const std::string& title, const std::string& path, int line,
                   const std::string& reason) {
    out << "FAIL " << title << "\n  " << path << ":" << line << ": " << reason << "\n";
    // Each line is flushed at once so the report keeps up with the run.
    out.flush();
}

}  // namespace

RunTotals RunScenarioFile(const std::string& path, ScenarioMode& mode, std::ostream& out) {
    RunTotals totals;
    // The file is read in binary mode so the parser sees its bytes unchanged, line endings
    // included.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ReportFailure(out, path, path, 0, "cannot read the scenario file");
        ++totals.failed;
        return totals;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const ScenarioScript script = ParseScenarioScript(bytes);
    // A file-level syntax error adds one failure, but the cases that did parse still run.
    if (script.fileError) {
        ReportFailure(out, path, path, script.fileError->line,
                      "syntax error: " + script.fileError->message);
        ++totals.failed;
    }
    for (const ScenarioCase& scenarioCase : script.cases) {
        const std::string title = Utf16ToUtf8(scenarioCase.title);
        const CaseOutcome outcome = RunCase(scenarioCase, mode);
        if (outcome.passed) {
            out << "ok " << title << "\n";
            out.flush();
            ++totals.passed;
        } else {
            ReportFailure(out, title, path, outcome.line, outcome.reason);
            ++totals.failed;
        }
    }
    return totals;
}

std::string TotalsLine(const RunTotals& totals) {
    return std::to_string(totals.passed) + " passed, " + std::to_string(totals.failed) + " failed";
}

}  // namespace kavrel::scenario
