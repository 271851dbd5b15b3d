/*
 * Builds the NC pin record by passing every unconnected or "NC" pin, chip by chip, through the
 * same RecordWriter the netlist uses. It also names that file beside the netlist file.
 */
#include "textout/ncp_text.h"

#include <string_view>
#include <utility>

#include "textout/record_writer.h"

namespace kavrel {

std::optional<std::u16string> BuildNcpText(const Document& document, NetlistForm form) {
    TextBuffer text;
    RecordWriter record(text, kNoConnectionNet, form);
    for (const Chip& chip : document.Chips) {
        for (const ChipPin& pin : chip.Pins) {
            if (pin.NetName.empty() || pin.NetName == kNoConnectionNet) {
                record.AddPin(chip.Name, pin.Name);
            }
        }
    }
    // With no pin collected, Finish is never called and no record text exists.
    if (!record.HasPins()) {
        return std::nullopt;
    }
    record.Finish();
    return std::move(text).Take();
}

std::filesystem::path NcpFileName(const std::filesystem::path& netFile) {
    // Byte-wise search is safe: "/" and "." never occur inside a multi-byte UTF-8 sequence.
    std::string path = netFile.native();
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    // A dot before nameStart lies in a folder name. Only the last dot in the file name counts, so
    // board.tar.NET gives board.tar.NCP.
    if (dot != std::string::npos && dot >= nameStart) {
        path.erase(dot);
    }
    path += ".NCP";
    return path;
}

}  // namespace kavrel
