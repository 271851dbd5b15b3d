#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "model/net_pin_count.h"
#include "model/pin_address.h"
#include "ui/controls/list_box.h"

namespace kavrel {

// The row layouts of the four lists of the main window. Every rebuild and every in-place rewrite
// of a row goes through these, so the lists always show one layout. Widths count UTF-16 code
// units.

// The all-chips row 0 of lstChip: "全ての部品 ", connected pins in 5, "/", all pins in 4.
std::u16string AllChipsRowText(int32_t connectedPins, int32_t totalPins);
std::u16string AllChipsRowText(const PinCounts& counts);

// A chip row of lstChip: the name padded to 12 (a longer name in full), the chip's connected
// pins in 4, "/", its pin count in 4. Example: "C1001          1/   2".
std::u16string ChipRowText(const Chip& chip, int32_t connectedPins);
// The chip row of the chip at `chipPosition`, item data = that position.
ListRow ChipRow(const Document& document, int32_t chipPosition, const PinCounts& counts);

// Whether `rowText` is a chip row (the layout above, any counts) for the chip named `chipName`.
bool ChipRowShowsName(std::u16string_view rowText, std::u16string_view chipName);

// chip name, "-", pin name.
std::u16string PinReference(const Chip& chip, const ChipPin& pin);
// The same reference written into `text`, in the room it has.
void AssignPinReference(std::u16string& text, const Chip& chip, const ChipPin& pin);

// How a pin row's text is written (AssignPinReference, AssignChipPinRowText).
using PinRowTextWriter = void (*)(std::u16string& text, const Chip& chip, const ChipPin& pin);
// Refills `list` with a row for each of `pins`, tied to its pin, its text written by `write` into
// the rows the list has: listing the same pins again reuses their storage.
void RefillPinRows(ListBox& list, const Document& document, const std::vector<PinAddress>& pins,
                   PinRowTextWriter write);

// A pin row of lstChipPin: the pin reference in exactly 16 (padded or cut), one blank, the net
// name or "(未選択)". Example: "U2003-2          GND".
std::u16string ChipPinRowText(const Chip& chip, const ChipPin& pin);
// The same text written into `text`, in the room it has.
void AssignChipPinRowText(std::u16string& text, const Chip& chip, const ChipPin& pin);
// Whether `rowText` begins with the reference column of `pin` of `chip` (any net column after it);
// and whether it is exactly ChipPinRowText(chip, pin). Both without building the text.
bool ChipPinRowShowsReference(std::u16string_view rowText, const Chip& chip, const ChipPin& pin);
bool ChipPinRowReads(std::u16string_view rowText, const Chip& chip, const ChipPin& pin);
// The pin row of pin `pinPosition` of the chip at `chipPosition`, tied to that chip and pin.
ListRow ChipPinRow(const Document& document, int32_t chipPosition, int32_t pinPosition);

// The all-nets row 0 of lstNet: "全てのネット " and the connected pins in 5.
std::u16string AllNetsRowText(int32_t connectedPins);
std::u16string AllNetsRowText(const PinCounts& counts);

// A net row of lstNet: the name padded to 14 (a longer name in full), the pins on the net in 4.
// Example: "VCC00001       100".
std::u16string NetRowText(const Net& net, int32_t pinsOnNet);
// The net row of the net at `netPosition` (item data 0, as lstNet rows carry none).
ListRow NetRow(const Document& document, int32_t netPosition, const PinCounts& counts);

// A pin row of lstNetPin: the bare pin reference, tied to that chip and pin.
ListRow NetPinRow(const Document& document, int32_t chipPosition, int32_t pinPosition);
// A lstNetPin row rewritten in place by a pin rename: the reference cut as lstChipPin's column
// cuts it, without blanks at its ends.
std::u16string RenamedNetPinRowText(std::u16string_view reference);

// The text shown in txtNetName while the all-nets row is selected.
inline constexpr std::u16string_view kAllNetsCaption = u"全てのネット";

}  // namespace kavrel
