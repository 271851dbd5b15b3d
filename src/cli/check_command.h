#pragma once

#include <string>
#include <vector>

#include "cli/cli_streams.h"

namespace kavrel {

enum class CheckFormat { Text, Json };

// kavrel-cli check: reads each file (a netlist when its name ends in ".NET", any case, or for
// "-" when its first line holds a "[", else a project file) as the window would, runs the net
// check, and writes the findings. Warnings if any file has warnings, errors if any has errors,
// FileFailed if any could not be read (the worst of these).
CliStatus RunCheck(const std::vector<std::string>& paths, CheckFormat format, CliStreams streams);

}  // namespace kavrel
