#pragma once

#include <string>
#include <vector>

#include "cli/cli_streams.h"

namespace kavrel {

// "kavrel-cli 1.0.4".
std::string CliVersionText();

// Runs kavrel-cli with `args` (args[0] is the program's name): parses the call, runs export,
// import or check, and returns the exit status (CliStatus).
int RunCli(const std::vector<std::string>& args, CliStreams streams);

}  // namespace kavrel
