// Reading any bytes as a project file must not crash; a read document keeps the limits (tables,
// pins per chip, name lengths); a document that was read and can be written must, once written,
// read back to a document that writes the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/file_limits.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "model/name_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kavrel;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const FileResult<Document> first = ParseProjectFile(bytes);
    if (!first.ok()) {
        return 0;
    }
    const Document& document = first.value();
    if (document.NetCount() > kMaxNetsInFile || document.ChipCount() > kMaxChipsInFile) {
        std::abort();
    }
    for (const Net& net : document.Nets) {
        if (net.Name.empty() || !IsWithinNameLength(net.Name)) {
            std::abort();
        }
    }
    for (const Chip& chip : document.Chips) {
        if (chip.PinCount() > kMaxPinsPerChip || !IsWithinNameLength(chip.Name)) {
            std::abort();
        }
        for (const ChipPin& pin : chip.Pins) {
            if (!IsWithinNameLength(pin.Name) || !IsWithinNameLength(pin.NetName)) {
                std::abort();
            }
        }
    }
    const FileResult<std::string> written = EncodeProjectFile(document);
    if (!written.ok()) {
        return 0;
    }
    const FileResult<Document> second = ParseProjectFile(written.value());
    if (!second.ok()) {
        std::abort();
    }
    const FileResult<std::string> rewritten = EncodeProjectFile(second.value());
    if (!rewritten.ok() || rewritten.value() != written.value()) {
        std::abort();
    }
    return 0;
}
