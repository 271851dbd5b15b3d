/*
 * Gathers the file handling the CLI commands share. The name "-" means standard input when reading
 * and standard output when writing. Reading returns bytes or a FileError that names the path,
 * parsing attaches that path to any parser error, and writing uses an atomic file replace or the
 * out stream. FileErrorText and PrintFileError turn an error into the text printed on standard
 * error.
 */
#include "cli/cli_files.h"

#include <iterator>
#include <system_error>

#include "files/atomic_file.h"
#include "files/file_reading.h"
#include "files/netlist_reader.h"
#include "files/project_file_reader.h"
#include "model/unicode.h"

namespace kavrel {

// For "-", messages show the standard input label instead of the dash itself.
std::u16string PathText(std::string_view path) {
    return path == kStandardStream ? std::u16string(kStandardInputName) : Utf8ToUtf16(path);
}

FileResult<std::string> ReadInputBytes(std::string_view path, std::istream& in) {
    if (path != kStandardStream) {
        return ReadFileBytes(std::filesystem::path(std::string(path)));
    }
    // Reads everything up to end of input before checking the size, so the limit applies to the
    // whole stream.
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Only bad() counts as a failure; reaching end of input sets eof, which is the normal ending.
    if (in.bad()) {
        return FileError{
            FileErrorKind::ReadFailed, PathText(path), 0, u"標準入力を読み込めませんでした。", {}};
    }
    if (bytes.size() > kMaxFileBytes) {
        return FileError{
            FileErrorKind::ReadFailed, PathText(path), 0, u"大きすぎるため読み込めません。", {}};
    }
    return bytes;
}

FileResult<Document> ParseDocument(std::string_view bytes, DocumentFileKind kind,
                                   std::string_view path) {
    FileResult<Document> read =
        kind == DocumentFileKind::Netlist ? ParseNetlist(bytes) : ParseProjectFile(bytes);
    if (!read.ok()) {
        // The parsers only see bytes, so the path shown in the message is added here.
        read.error().path = PathText(path);
    }
    return read;
}

std::optional<FileError> WriteOutputBytes(std::string_view path, std::string_view bytes,
                                          std::ostream& out) {
    if (path == kStandardStream) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the state check makes a failed write show up as an error here and not go
        // unnoticed.
        out.flush();
        if (!out) {
            return FileError{FileErrorKind::WriteFailed,
                             u"(標準出力)",
                             0,
                             u"標準出力に書き込めませんでした。",
                             {}};
        }
        return std::nullopt;
    }
    return WriteFileAtomically(std::filesystem::path(std::string(path)), bytes);
}

// With the error_code overload, a missing file gives false instead of throwing, so an output that
// does not exist yet never counts as the input.
bool IsSameFile(std::string_view input, const std::filesystem::path& output) {
    if (input == kStandardStream) {
        return false;
    }
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(std::string(input)), output, error);
}

// Message line breaks are CR LF; dropping each CR leaves LF, so "a\r\nb" becomes "a\nb".
std::string FileErrorText(const FileError& error) {
    const std::string message = Utf16ToUtf8(FileErrorMessage(error));
    std::string text;
    for (const char c : message) {
        if (c != '\r') {
            text += c;  // the CR of each CR LF is dropped
        }
    }
    return text;
}

void PrintFileError(const FileError& error, std::ostream& err) {
    err << "kavrel-cli: " << FileErrorText(error) << '\n';
}

}  // namespace kavrel
