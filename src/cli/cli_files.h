#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_streams.h"
#include "files/file_error.h"
#include "model/document.h"

namespace kavrel {

// The file name "-" stands for standard input (reading) or standard output (writing).
inline constexpr std::string_view kStandardStream = "-";

// How messages name standard input.
inline constexpr std::u16string_view kStandardInputName = u"(標準入力)";

enum class DocumentFileKind { Project, Netlist };

// A path as the messages show it.
std::u16string PathText(std::string_view path);

// The whole input: the file at `path`, or standard input for "-". The error names the path.
FileResult<std::string> ReadInputBytes(std::string_view path, std::istream& in);

// The document in `bytes` read as `kind` would be by the window's open or import; the error names
// `path`.
FileResult<Document> ParseDocument(std::string_view bytes, DocumentFileKind kind,
                                   std::string_view path);

// Writes `bytes` to `path` atomically, or to standard output for "-".
std::optional<FileError> WriteOutputBytes(std::string_view path, std::string_view bytes,
                                          std::ostream& out);

// True when writing `output` would replace the file `input` (the same file by any name).
bool IsSameFile(std::string_view input, const std::filesystem::path& output);

// The window's message for a file error, with LF for its line breaks.
std::string FileErrorText(const FileError& error);

// FileErrorText, prefixed by "kavrel-cli: ", on standard error.
void PrintFileError(const FileError& error, std::ostream& err);

}  // namespace kavrel
