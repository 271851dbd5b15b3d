#pragma once

#include <string>

#include "cli/cli_streams.h"
#include "textout/netlist_form.h"

namespace kavrel {

struct ExportOptions {
    std::string project;  // the .KVR file, "-" for standard input
    std::string output;   // the .NET file, "-" for standard output; empty: beside the project
    NetlistForm form = NetlistForm::DkStandard;
    bool renameAutomatic = false;  // as Yes to the export's renaming question
    bool sortNets = true;          // after renaming, as the ticked sort box does
};

// kavrel-cli export: what the export window's "ファイルに保存" writes for the project: the .NET
// file and the .NCP file beside it, through the one export path (WriteNetlistFiles). To standard
// output only the .NET text goes, after the same name check.
CliStatus RunExport(const ExportOptions& options, CliStreams streams);

}  // namespace kavrel
