#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

enum class FindingSeverity { Error, Warning, Info };

// What a finding is about. The order here is the order findings of one severity are listed in.
enum class FindingKind {
    // errors
    UnknownNet,        // a pin's net name names no net
    DuplicatePinName,  // two pins of one chip with the same name
    DuplicateNetName,  // two nets with the same name, also once blanks are trimmed
    UnstorableName,    // a name the project file or the netlist files cannot hold
    // warnings
    EmptyNet,         // a net with no pins
    SinglePinNet,     // a net with exactly one pin
    UnconnectedPins,  // a chip's unconnected pins, one finding per chip
    ChipWithoutPins,  // a chip with no pins
    // info
    NoConnectionPins,  // a chip's pins on "NC", one finding per chip
    AutomaticNetName,  // a net still named after a pin reference
};

FindingSeverity SeverityOf(FindingKind kind);

// One finding of the net check. Positions are 1-based table positions, 0 where none is
// concerned; they are valid for the document the check ran on.
struct Finding {
    FindingKind kind = FindingKind::UnknownNet;
    int32_t net = 0;   // the net concerned
    int32_t chip = 0;  // the chip concerned
    int32_t pin = 0;   // the pin of `chip` concerned (the first one listed)
    // A jump goes to `net` when it is set, else to the pin (or the chip).
    std::vector<int32_t> pins;  // the pins of `chip` a per-chip finding lists
    std::u16string netName;     // the net name concerned (also one that names no net)
    std::u16string message;     // Japanese, one sentence, as the window shows it

    FindingSeverity Severity() const { return SeverityOf(kind); }
    bool operator==(const Finding&) const = default;
};

struct FindingTotals {
    int32_t errors = 0;
    int32_t warnings = 0;
    int32_t infos = 0;
};

FindingTotals CountFindings(const std::vector<Finding>& findings);

// "エラー 1件、警告 2件、情報 0件".
std::u16string TotalsText(const FindingTotals& totals);

// A finding as one line of the findings window: "エラー: " and the message on one line.
std::u16string FindingLine(const Finding& finding);

// `text` on one line: every line break (CR LF, CR or LF) a name holds shown as "↵".
std::u16string OneLine(std::u16string_view text);

// "kind" names for tools: "unknown-net", "duplicate-pin-name", ...
std::string_view KindKey(FindingKind kind);
// "error", "warning", "info".
std::string_view SeverityKey(FindingSeverity severity);
// "エラー", "警告", "情報".
std::u16string_view SeverityLabel(FindingSeverity severity);

}  // namespace kavrel
