#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "files/file_system_calls.h"
#include "model/document.h"

namespace kavrel {

// The netlist formats of other programs the document can be exported in.
enum class ExportFormat { Kicad, OrcadPcb2, PadsPcb, GedaPcb };

struct ExportFormatInfo {
    ExportFormat format;
    std::u16string_view label;      // the save dialog's filter label
    std::u16string_view pattern;    // the filter pattern, e.g. "*.net"
    std::u16string_view extension;  // the default extension, without the dot
};

// The formats in the order of the save dialog's filters.
std::span<const ExportFormatInfo> ExportFormats();

// The save dialog's filter text "label|pattern|label|pattern|...", one filter per format.
std::u16string ExportFormatFilter();

// The file's bytes in `format`, or the refusal naming the name the format cannot carry.
FileResult<std::string> BuildExportFile(const Document& document, ExportFormat format);

// Builds the file and writes it atomically to `path`; on a refusal nothing is written. The error
// carries the path.
std::optional<FileError> WriteExportFile(const Document& document, ExportFormat format,
                                         const std::filesystem::path& path,
                                         FileSystemCalls& calls = FileSystemCalls::System());

}  // namespace kavrel
