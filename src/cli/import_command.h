#pragma once

#include <string>

#include "cli/cli_streams.h"

namespace kavrel {

struct ImportOptions {
    std::string netlist;  // the .NET file, "-" for standard input
    std::string output;   // the .KVR file, "-" for standard output; empty: beside the netlist
    bool sortNets = true;
};

// kavrel-cli import: the window's import of `netlist` (nets sorted as the ticked sort box does,
// unless told not to), written as Save writes the project file.
CliStatus RunImport(const ImportOptions& options, CliStreams streams);

}  // namespace kavrel
