/*
 * Describes the four export formats for the save dialog and turns the document into any one of
 * them. BuildExportFile hands the document to the builder of the chosen format. WriteExportFile
 * builds the whole file before writing it, so a refused name stops the export before any file is
 * touched.
 */
#include "textout/export_formats.h"

#include <array>

#include "files/atomic_file.h"
#include "files/system_reason.h"
#include "textout/geda_netlist_text.h"
#include "textout/kicad_netlist_text.h"
#include "textout/orcad_netlist_text.h"
#include "textout/pads_netlist_text.h"

namespace kavrel {

namespace {

// Table order is the dialog's filter order. Three formats share the pattern "*.net", so only their
// labels tell them apart.
constexpr std::array<ExportFormatInfo, 4> kFormats = {{
    {ExportFormat::Kicad, u"KiCadネットリスト(*.net)", u"*.net", u"net"},
    {ExportFormat::OrcadPcb2, u"OrCAD PCB II ネットリスト(*.net)", u"*.net", u"net"},
    {ExportFormat::PadsPcb, u"PADS-PCB ネットリスト(*.asc)", u"*.asc", u"asc"},
    {ExportFormat::GedaPcb, u"gEDA/PCB ネットリスト(*.net)", u"*.net", u"net"},
}};

}  // namespace

std::span<const ExportFormatInfo> ExportFormats() {
    return kFormats;
}

std::u16string ExportFormatFilter() {
    std::u16string filter;
    for (const ExportFormatInfo& info : kFormats) {
        // The bar goes only between entries, so two formats give "A|*.net|B|*.asc" with no bar at
        // either end.
        if (!filter.empty()) {
            filter += u'|';
        }
        filter += std::u16string(info.label) + u"|" + std::u16string(info.pattern);
    }
    return filter;
}

FileResult<std::string> BuildExportFile(const Document& document, ExportFormat format) {
    switch (format) {
        case ExportFormat::Kicad:
            return BuildKicadNetlistFile(document);
        case ExportFormat::OrcadPcb2:
            return BuildOrcadNetlistFile(document);
        case ExportFormat::PadsPcb:
            return BuildPadsNetlistFile(document);
        case ExportFormat::GedaPcb:
            return BuildGedaNetlistFile(document);
    }
    // Reached only by a value outside the four enumerators, which then gets the KiCad file.
    return BuildKicadNetlistFile(document);
}

std::optional<FileError> WriteExportFile(const Document& document, ExportFormat format,
                                         const std::filesystem::path& path,
                                         FileSystemCalls& calls) {
    FileResult<std::string> bytes = BuildExportFile(document, format);
    if (!bytes.ok()) {
        FileError error = bytes.error();
        // The builders return errors without a path, so the caller's path is filled in here.
        error.path = PathText(path);
        return error;
    }
    return WriteFileAtomically(path, bytes.value(), calls);
}

}  // namespace kavrel
