#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "files/file_system_calls.h"
#include "model/document.h"
#include "textout/netlist_form.h"

namespace kavrel {

// The first name that the netlist file or the NC pin file could not carry, as a NameNotStorable
// error without a path: a written net's name of blanks only or with ",", "[", "]" or a line break,
// or a chip or pin name of a pin that either file lists with ",", "[", "]" or a line break (a chip
// name also with
// "-"), or any of these names with a character code page 932 cannot hold; a chip or pin name with
// blanks at either end (the import drops them); two written net names, or two listed chip names,
// that the import would read as one (the same once trimmed, or once code page 932 maps a
// look-alike to its twin). Nets are checked first, then the chips in table order.
std::optional<FileError> FindUnexportableName(const Document& document);

// The bytes of an exported file: `text` followed by CR LF, in code page 932. A character the code
// page cannot hold is never replaced: the error (NameNotStorable, without a path) names the piece
// of the text between separators that holds it, the pin reference or net name the user sees.
// Bytes that the import would read as UTF-8 are refused too (CheckNotReadAsUtf8).
FileResult<std::string> EncodeExportFile(std::u16string_view text);

// Exports the document: checks every name the files carry (FindUnexportableName), encodes
// `netlistText` (the netlist text as the user saw it, maybe edited) and the NC pin record of
// `document` in `form`, and writes the netlist file `netPath` and the NC pin file beside it
// (NcpFileName). Both files are checked and encoded before either is written, so a refusal
// leaves every file as it was. No NC pin file is written, and an old one is left alone, when no
// pin is unconnected or on "NC". The two are written as one unit (WriteFilesAtomically). Returns
// the first error, with the path it concerns.
std::optional<FileError> WriteNetlistFiles(const Document& document,
                                           std::u16string_view netlistText, NetlistForm form,
                                           const std::filesystem::path& netPath,
                                           FileSystemCalls& calls = FileSystemCalls::System());

// The NC pin file alone, as WriteNetlistFiles writes it beside `netPath`.
std::optional<FileError> WriteNcpFile(const Document& document, NetlistForm form,
                                      const std::filesystem::path& netPath,
                                      FileSystemCalls& calls = FileSystemCalls::System());

}  // namespace kavrel
