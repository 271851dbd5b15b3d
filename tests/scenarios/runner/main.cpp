// kavrel-scenario [--qt] FILE...: runs scenario files on the headless controls or, with --qt, on
// the Qt widgets (offscreen unless a platform is set).
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "scenarios/runner/scenario_files.h"
#include "scenarios/runner/scenario_mode.h"

#ifdef KAVREL_SCENARIO_QT
#include "scenarios/runner/qt_mode.h"
#endif

int main(int argc, char** argv) {
    using namespace kavrel::scenario;
    bool qt = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--qt") {
            qt = true;
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "unknown option " << arg << "\n";
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::cerr << "usage: kavrel-scenario [--qt] FILE...\n";
        return 2;
    }
    std::unique_ptr<ScenarioMode> mode;
    if (qt) {
#ifdef KAVREL_SCENARIO_QT
        // MakeQtMode takes argc by reference because QApplication may remove its own options from
        // argv, but the file names were already collected above.
        mode = MakeQtMode(argc, argv);
#else
        std::cerr << "kavrel-scenario was built without the Qt layer; --qt is not available\n";
        return 2;
#endif
    } else {
        mode = MakeHeadlessMode();
    }
    RunTotals totals;
    // One mode serves every file in turn, and each file's passes and failures are added to the
    // run's totals.
    for (const std::string& file : files) {
        const RunTotals fileTotals = RunScenarioFile(file, *mode, std::cout);
        totals.passed += fileTotals.passed;
        totals.failed += fileTotals.failed;
    }
    std::cout << TotalsLine(totals) << std::endl;
    // The exit code is 0 only when no case and no file failed, and 1 otherwise; 2 is left for
    // usage errors.
    return totals.failed == 0 ? 0 : 1;
}
