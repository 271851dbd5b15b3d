/*
 * Implements the check command: each path's bytes are read, taken as a project file or a netlist
 * by the name's extension or, for the standard stream, by the first line, parsed, and run through
 * CheckDocument. Netlist nets are sorted first, as the window's import does with sorting on. Each
 * file's status is merged by taking the larger value. All output is written after every file has
 * been read, as JSON or text, and read errors go to the error stream only in the text format.
 */
#include "cli/check_command.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "check/net_check.h"
#include "cli/check_report.h"
#include "cli/cli_files.h"
#include "model/net_operations.h"

namespace kavrel {

namespace {

// Only the path's last four characters are lowercased, so "A.NET" and "a.Net" match; a path
// shorter than ".net" never does.
bool EndsWithNetExtension(std::string_view path) {
    constexpr std::string_view kExtension = ".net";
    if (path.size() < kExtension.size()) {
        return false;
    }
    const std::string_view end = path.substr(path.size() - kExtension.size());
    return std::equal(end.begin(), end.end(), kExtension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

DocumentFileKind KindOf(std::string_view path, std::string_view bytes) {
    if (path == kStandardStream) {
        // A project file's first line holds net names, which never contain "["; a netlist's
        // first record starts there.
        const std::string_view firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
        return firstLine.find('[') != std::string_view::npos ? DocumentFileKind::Netlist
                                                             : DocumentFileKind::Project;
    }
    return EndsWithNetExtension(path) ? DocumentFileKind::Netlist : DocumentFileKind::Project;
}

// A read or parse failure stops here and leaves document and findings empty.
CheckedFile CheckFile(const std::string& path, std::istream& in) {
    CheckedFile file{path, {}, {}, {}};
    FileResult<std::string> bytes = ReadInputBytes(path, in);
    if (!bytes.ok()) {
        file.readError = bytes.error();
        return file;
    }
    const DocumentFileKind kind = KindOf(path, bytes.value());
    FileResult<Document> read = ParseDocument(bytes.value(), kind, path);
    if (!read.ok()) {
        file.readError = read.error();
        return file;
    }
    file.document = std::move(read).value();
    if (kind == DocumentFileKind::Netlist) {
        // With the nets sorted, the net positions in the findings match the window's table after
        // an import.
        SortNets(file.document);  // as the window's import leaves it, with sorting on
    }
    file.findings = CheckDocument(file.document);
    return file;
}

}  // namespace

CliStatus RunCheck(const std::vector<std::string>& paths, CheckFormat format, CliStreams streams) {
    std::vector<CheckedFile> files;
    CliStatus status = CliStatus::Ok;
    for (const std::string& path : paths) {
        files.push_back(CheckFile(path, streams.in));
        const CheckedFile& file = files.back();
        CliStatus fileStatus = CliStatus::Ok;
        if (file.readError) {
            fileStatus = CliStatus::FileFailed;
            if (format == CheckFormat::Text) {
                PrintFileError(*file.readError, streams.err);
            }
        } else {
            const FindingTotals totals = CountFindings(file.findings);
            // Errors outrank warnings; info findings alone leave the file Ok.
            fileStatus = totals.errors > 0     ? CliStatus::Errors
                         : totals.warnings > 0 ? CliStatus::Warnings
                                               : CliStatus::Ok;
        }
        // std::max keeps the larger status value seen, so the enumerators' declared order decides
        // which status wins.
        status = std::max(status, fileStatus);
    }
    // Because this comes after every file is read, text-format read errors on the error stream are
    // all written before any findings.
    if (format == CheckFormat::Json) {
        WriteCheckJson(files, streams.out);
    } else {
        WriteCheckText(files, streams.out);
    }
    return status;
}

}  // namespace kavrel
