#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "model/document.h"
#include "model/pin_address.h"
#include "ui/controls/list_box.h"

namespace kavrel {

// What the rows of the main window's lists stand for. Rows keep what they show (a chip row its
// chip position as item data, a pin row its pin address as item key); a row that outlived a
// change its list did not follow is found by the names its text shows.

// The item key a pin row carries, and back.
ItemKey PinKey(PinAddress pin);
PinAddress PinOfKey(ItemKey key);
// The pin address row `row` carries, as it was stored (not checked against the document).
PinAddress RowPin(const ListBox& list, int32_t row);

// The chip position that lstChip row `row` (1 and up) shows: its item data, checked against the
// name in the row text; when the data no longer fits, the first chip from position `searchFrom`
// whose name the row shows. 0 when none.
int32_t ChipShownByRow(const Document& document, const ListBox& chipList, int32_t row,
                       int32_t searchFrom = 1);

// The lstChip row that stands for the chip at `position`; -1 when none does.
int32_t ChipRowOf(const ListBox& chipList, int32_t position);

// The two kinds of pin lists: lstChipPin rows show the reference in a 16-character column
// followed by the net; lstNetPin rows show the bare reference.
enum class PinList { ChipPins, NetPins };

// The first position of every chip name, for finding many rows' chips by name at once.
class ChipNameIndex {
  public:
    explicit ChipNameIndex(const Document& document);
    // The first position of the chip named `name`; 0 when none.
    int32_t Find(std::u16string_view name) const;

  private:
    std::unordered_map<std::u16string_view, int32_t> positions_;  // views into the document
};

// The pin a row of a pin list shows: the one it carries while that pin still has the reference
// the row shows, else the pin its text names; empty when there is none (a row whose pin cannot
// be found changes nothing).
// `chips`, when given, finds the chip of a row by name in place of a walk over the chip table.
std::optional<PinAddress> PinShownInRow(const Document& document, const ListBox& list, PinList kind,
                                        int32_t row, const ChipNameIndex* chips = nullptr);

// The first lstNetPin row that shows `pin`, whose reference is `reference`; -1 when none.
int32_t NetPinRowShowing(const Document& document, const ListBox& netPinList, PinAddress pin,
                         std::u16string_view reference);

// The chip position that lstNetPin row `row` shows: its pin's chip, or for a row whose pin is
// gone the first chip of the name before its first "-"; 0 when none.
int32_t ChipOfNetPinRow(const Document& document, const ListBox& netPinList, int32_t row);

// Makes `row` current again after a rebuild (-1 when the list has no such row): the row index
// comes back, not the item it showed.
void RestoreCurrentRow(ListBox& list, int32_t row);

}  // namespace kavrel
