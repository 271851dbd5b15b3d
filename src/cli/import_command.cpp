/*
 * Runs the import command: reads a netlist from a file or standard input and parses it as a
 * netlist. Unless told not to, it sorts the nets, then encodes the result as a project file and
 * writes it to the chosen path or to standard output. Each step stops at its first error, and the
 * return status tells read and write failures apart from encoding failures.
 */
#include "cli/import_command.h"

#include <filesystem>

#include "cli/cli_files.h"
#include "cli/output_path.h"
#include "files/project_file_writer.h"
#include "model/net_operations.h"

namespace kavrel {

CliStatus RunImport(const ImportOptions& options, CliStreams streams) {
    const std::string output = OutputPathFor(options.netlist, options.output, ".KVR");
    // Refuses to overwrite the netlist with its own import before reading it; for "-" input this
    // check never matches.
    if (IsSameFile(options.netlist, std::filesystem::path(output))) {
        streams.err << "kavrel-cli: the output would replace the input file " << options.netlist
                    << '\n';
        return CliStatus::Usage;
    }
    FileResult<std::string> bytes = ReadInputBytes(options.netlist, streams.in);
    FileResult<Document> read =
        bytes.ok() ? ParseDocument(bytes.value(), DocumentFileKind::Netlist, options.netlist)
                   : FileResult<Document>(bytes.error());
    if (!read.ok()) {
        PrintFileError(read.error(), streams.err);
        return CliStatus::FileFailed;
    }
    Document document = std::move(read).value();
    if (options.sortNets) {
        SortNets(document);
    }
    FileResult<std::string> project = EncodeProjectFile(document);
    // An encoding failure comes from the document's content, not from the file system, so it
    // returns Errors rather than FileFailed.
    if (!project.ok()) {
        project.error().path = PathText(output);
        PrintFileError(project.error(), streams.err);
        return CliStatus::Errors;
    }
    if (auto error = WriteOutputBytes(output, project.value(), streams.out)) {
        PrintFileError(*error, streams.err);
        return CliStatus::FileFailed;
    }
    return CliStatus::Ok;
}

}  // namespace kavrel
