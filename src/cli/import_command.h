#pragma once

#include <string>

#include "cli/cli_streams.h"

namespace kavrel {

struct ImportOptions {
    std::string netlist;  // the .NET or KiCad netlist, "-" for standard input
    std::string output;   // the .KVR file, "-" for standard output; empty: beside the netlist
    bool sortNets = true;
};

// kavrel-cli import: the window's import of `netlist`, the KiCad import when its first character
// other than a blank is "(" (the names it changed listed on standard error, as the window's
// message lists them), else the .NET import (nets sorted as the ticked sort box does,
// unless told not to), written as Save writes the project file.
CliStatus RunImport(const ImportOptions& options, CliStreams streams);

}  // namespace kavrel
