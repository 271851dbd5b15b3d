/*
 * Runs the export command: reads a project file or standard input, parses it as a project, and
 * applies the answers the export window would have asked for. It then builds the netlist text in
 * the chosen form. For a file output, WriteNetlistFiles writes the .NET file and the .NCP file
 * beside it; for standard output, only the encoded .NET text is written, after the same name
 * check.
 */
#include "cli/export_command.h"

#include <filesystem>

#include "cli/cli_files.h"
#include "cli/output_path.h"
#include "model/automatic_net_names.h"
#include "model/net_operations.h"
#include "textout/export_files.h"
#include "textout/ncp_text.h"
#include "textout/netlist_text.h"

namespace kavrel {

namespace {

// A name the file cannot hold is a content problem (status 2); any other file error is status 3.
CliStatus StatusOf(const FileError& error) {
    return error.kind == FileErrorKind::NameNotStorable ? CliStatus::Errors : CliStatus::FileFailed;
}

// The .NET bytes for standard output: the same name check and encoding as the files get.
FileResult<std::string> NetlistBytes(const Document& document, std::u16string_view text) {
    // Standard output skips WriteNetlistFiles, so the name check and the encoding are repeated
    // here.
    if (std::optional<FileError> error = FindUnexportableName(document)) {
        return *error;
    }
    return EncodeExportFile(text);
}

}  // namespace

CliStatus RunExport(const ExportOptions& options, CliStreams streams) {
    const std::string output = OutputPathFor(options.project, options.output, ".NET");
    // Checked before anything is read, against both files the export would write, so neither can
    // overwrite the project being read.
    if (output != kStandardStream) {
        const std::filesystem::path netPath(output);
        if (IsSameFile(options.project, netPath) ||
            IsSameFile(options.project, NcpFileName(netPath))) {
            streams.err << "kavrel-cli: the output would replace the input file " << options.project
                        << '\n';
            return CliStatus::Usage;
        }
    }
    FileResult<std::string> bytes = ReadInputBytes(options.project, streams.in);
    // A read failure is carried into a FileResult<Document>, so reading and parsing share a single
    // failure branch.
    FileResult<Document> read =
        bytes.ok() ? ParseDocument(bytes.value(), DocumentFileKind::Project, options.project)
                   : FileResult<Document>(bytes.error());
    if (!read.ok()) {
        PrintFileError(read.error(), streams.err);
        return CliStatus::FileFailed;
    }
    Document document = std::move(read).value();

    // The export's questions answered: go on with unassigned pins, rename on request.
    MarkAutomaticNetNames(document);
    // Renumbering happens only when there are automatic names, and sorting only follows
    // renumbering, so --no-sort matters only together with --rename-auto.
    if (options.renameAutomatic && HasAutomaticNetNames(document)) {
        NumberAutomaticNetNames(document);
        if (options.sortNets) {
            SortNets(document);
        }
    }
    const std::u16string text = BuildNetlistText(document, options.form);

    if (output == kStandardStream) {
        FileResult<std::string> netBytes = NetlistBytes(document, text);
        if (!netBytes.ok()) {
            // The path in the error becomes the standard output label, since there is no file name
            // to show.
            netBytes.error().path = u"(標準出力)";
            PrintFileError(netBytes.error(), streams.err);
            return StatusOf(netBytes.error());
        }
        if (auto error = WriteOutputBytes(output, netBytes.value(), streams.out)) {
            PrintFileError(*error, streams.err);
            return CliStatus::FileFailed;
        }
        return CliStatus::Ok;
    }
    if (auto error =
            WriteNetlistFiles(document, text, options.form, std::filesystem::path(output))) {
        PrintFileError(*error, streams.err);
        return StatusOf(*error);
    }
    return CliStatus::Ok;
}

}  // namespace kavrel
