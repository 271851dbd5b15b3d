/*
 * Parses project file bytes into a Document. ParseProjectFile pulls decoded lines one at a time
 * from a TextFileReader into one reused buffer. It sends the first line to ReadNetLine and each
 * later non-empty line to ReadChipLine, and returns the first error any step gives. Limits on
 * nets, chips, pins and name length are tested before the item is added, so the error carries the
 * line that crosses the limit. ReadProjectFile hands ParseProjectFile to ReadDocumentFile.
 */
#include "files/project_file_reader.h"

#include <algorithm>

#include "files/file_limits.h"
#include "files/file_reading.h"
#include "files/read_text.h"
#include "files/text_file_reader.h"
#include "model/name_rules.h"

namespace kavrel {

namespace {

// Cuts `text` + "," at every ","; the empty pieces are skipped.
FileResult<std::vector<Net>> ReadNetLine(std::u16string_view line) {
    std::vector<Net> nets;
    size_t start = 0;
    // The loop runs while start is at most the size, so a piece that ends at the line's end is
    // still read; start then passes the size and the loop stops. For example, "A,,B" gives "A",
    // then "" (skipped), then "B", and start ends at 5 > 4. An empty line gives no nets.
    while (start <= line.size()) {
        size_t comma = line.find(u',', start);
        if (comma == std::u16string_view::npos) {
            comma = line.size();
        }
        if (comma > start) {
            if (auto error = CheckNameLength(line.substr(start, comma - start), 1)) {
                return *error;
            }
            if (static_cast<int32_t>(nets.size()) >= kMaxNetsInFile) {
                return LineError(FileErrorKind::LimitExceeded, 1,
                                 u"ネットが" + DecimalText(kMaxNetsInFile) + u"個を超えています。");
            }
            nets.push_back(Net{std::u16string(line.substr(start, comma - start)), false});
        }
        start = comma + 1;
    }
    return nets;
}

// For example, "U1,1,VCC,2,GND" gives pins 1→VCC and 2→GND, and "U1,1,VCC,2" drops pin "2". "U1,"
// gives a chip without pins, and "U1,1," gives pin "1" with an empty net field.
FileResult<Chip> ReadChipLine(std::u16string_view line, int32_t lineNumber) {
    Chip chip;
    const size_t nameEnd = line.find(u',');
    // min turns npos into the line's size, so a line without "," checks its whole text as the
    // name.
    if (auto error = CheckNameLength(line.substr(0, std::min(nameEnd, line.size())), lineNumber)) {
        return *error;
    }
    if (nameEnd == std::u16string_view::npos) {
        chip.Name = std::u16string(line);
        return chip;
    }
    chip.Name = std::u16string(line.substr(0, nameEnd));
    if (chip.Name.empty()) {
        return LineError(FileErrorKind::BadSyntax, lineNumber, u"部品名がありません。");
    }
    // The rest, with the "," the reading rule appends, is a series of "pin,net," pairs; a pin
    // name whose "," ends the line has no net field and is dropped.
    const auto pairs = static_cast<size_t>(std::count(line.begin(), line.end(), u',') / 2);
    // Each kept pair uses two commas, counting the one after the name, so half the comma count is
    // enough. The 4 commas of "U1,1,VCC,2,GND" give 2, and the cap stops a long line from
    // reserving more than may be kept.
    chip.Pins.reserve(std::min(pairs, static_cast<size_t>(kMaxPinsPerChip)));
    size_t start = nameEnd + 1;
    while (start < line.size() + 1) {
        size_t pinEnd = line.find(u',', start);
        if (pinEnd == std::u16string_view::npos) {
            break;  // the appended "," ends a pin name: no net field follows
        }
        size_t netEnd = line.find(u',', pinEnd + 1);
        if (netEnd == std::u16string_view::npos) {
            netEnd = line.size();
        }
        const std::u16string_view pinName = line.substr(start, pinEnd - start);
        const std::u16string_view netField = line.substr(pinEnd + 1, netEnd - pinEnd - 1);
        for (const std::u16string_view name : {pinName, netField}) {
            if (auto error = CheckNameLength(name, lineNumber)) {
                return *error;
            }
        }
        if (chip.PinCount() >= kMaxPinsPerChip) {
            return LineError(FileErrorKind::LimitExceeded, lineNumber,
                             u"部品「" + QuotedInMessage(chip.Name) + u"」のピンが" +
                                 DecimalText(kMaxPinsPerChip) + u"本を超えています。",
                             QuotedInMessage(chip.Name));
        }
        ChipPin& pin = chip.Pins.emplace_back();
        pin.Name.assign(pinName);
        pin.NetName.assign(netField);
        start = netEnd + 1;
    }
    return chip;
}

}  // namespace

FileResult<Document> ParseProjectFile(std::string_view bytes) {
    if (bytes.empty()) {
        return LineError(FileErrorKind::EmptyFile, 0, u"ファイルが空です（0バイト）。");
    }
    TextFileReader reader(bytes);
    std::u16string line;  // one buffer for every line
    // A file of a byte order mark alone has no line; it is an empty document.
    reader.AppendNextLine(line);
    if (reader.error()) {
        return *reader.error();
    }
    Document document;
    FileResult<std::vector<Net>> nets = ReadNetLine(line);
    if (!nets.ok()) {
        return nets.error();
    }
    document.Nets = std::move(nets).value();

    // The buffer is cleared before each read because AppendNextLine appends. The loop ends when
    // AppendNextLine returns false, which happens both at the end of the bytes and on a line that
    // cannot be decoded.
    for (line.clear(); reader.AppendNextLine(line); line.clear()) {
        const int32_t lineNumber = reader.LineNumber();
        // Blank lines are skipped but still counted by the reader, so later errors keep their file
        // line numbers.
        if (line.empty()) {
            continue;
        }
        if (document.ChipCount() >= kMaxChipsInFile) {
            return LineError(FileErrorKind::LimitExceeded, lineNumber,
                             u"部品が" + DecimalText(kMaxChipsInFile) + u"個を超えています。");
        }
        FileResult<Chip> chip = ReadChipLine(line, lineNumber);
        if (!chip.ok()) {
            return chip.error();
        }
        document.Chips.push_back(std::move(chip).value());
    }
    // This check is needed because a decoding error also ends the loop by returning false.
    if (reader.error()) {
        return *reader.error();
    }
    return document;
}

FileResult<Document> ReadProjectFile(std::u16string_view path, FileSystemCalls& calls) {
    return ReadDocumentFile(path, calls, ParseProjectFile);
}

}  // namespace kavrel
