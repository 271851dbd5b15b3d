#include "cli/import_command.h"

#include <filesystem>

#include "cli/cli_files.h"
#include "cli/output_path.h"
#include "files/kicad_netlist_reader.h"
#include "files/project_file_writer.h"
#include "model/net_operations.h"

namespace kavrel {

namespace {

// KiCad's netlists are s-expressions; the .NET text never starts with "(".
bool IsKicadNetlist(std::string_view bytes) {
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '(';
}

// The document in `bytes` as the window's import of that kind reads it, with the names it changed.
FileResult<KicadNetlist> ReadNetlist(std::string_view bytes, std::string_view path) {
    if (!IsKicadNetlist(bytes)) {
        FileResult<Document> read = ParseDocument(bytes, DocumentFileKind::Netlist, path);
        if (!read.ok()) {
            return read.error();
        }
        return KicadNetlist{std::move(read).value(), {}};
    }
    // The window's KiCad import reads no more than this.
    if (bytes.size() > kMaxKicadNetlistBytes) {
        return FileError{
            FileErrorKind::ReadFailed, PathText(path), 0, u"ファイルが大きすぎます。", {}};
    }
    FileResult<KicadNetlist> read = ParseKicadNetlist(bytes);
    if (!read.ok()) {
        read.error().path = PathText(path);
    }
    return read;
}

}  // namespace

CliStatus RunImport(const ImportOptions& options, CliStreams streams) {
    const std::string output = OutputPathFor(options.netlist, options.output, ".KVR");
    if (IsSameFile(options.netlist, std::filesystem::path(output))) {
        streams.err << "kavrel-cli: the output would replace the input file " << options.netlist
                    << '\n';
        return CliStatus::Usage;
    }
    FileResult<std::string> bytes = ReadInputBytes(options.netlist, streams.in);
    FileResult<KicadNetlist> read = bytes.ok() ? ReadNetlist(bytes.value(), options.netlist)
                                               : FileResult<KicadNetlist>(bytes.error());
    if (!read.ok()) {
        PrintFileError(read.error(), streams.err);
        return CliStatus::FileFailed;
    }
    Document document = std::move(read.value().document);
    if (!read.value().nameChanges.empty()) {
        streams.err << "kavrel-cli: " << MessageText(NameChangeMessage(read.value().nameChanges))
                    << '\n';
    }
    if (options.sortNets) {
        SortNets(document);
    }
    FileResult<std::string> project = EncodeProjectFile(document);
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
