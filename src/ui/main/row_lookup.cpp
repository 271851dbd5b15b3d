/*
 * Maps list rows back to the chips and pins they show. Each pin row carries a key that packs the
 * chip position into the high 32 bits and the pin position into the low 32. A lookup trusts that
 * key, or a chip row's ItemData, only while the row text still shows that chip or pin. Otherwise
 * it parses the text and finds the chip by name, through ChipNameIndex when a caller passes one.
 * Functions that find no row return -1.
 */
#include "ui/main/row_lookup.h"

#include <string>
#include <vector>

#include "model/entry_reference.h"
#include "ui/main/row_texts.h"

namespace kavrel {

namespace {

// Whether a pin row shows `pin` of `chip`: a chip-pin row in its 16-character column, a net-pin
// row whole, or cut and trimmed where a pin rename rewrote it.
bool RowShowsPin(std::u16string_view rowText, const Chip& chip, const ChipPin& pin, PinList kind) {
    // Chip-pin rows carry the net in a column after the pin, so only their reference part is
    // compared. Net-pin rows must match whole, or in the form a rename leaves.
    if (kind == PinList::ChipPins) {
        return ChipPinRowShowsReference(rowText, chip, pin);
    }
    const std::u16string reference = PinReference(chip, pin);
    return rowText == reference || rowText == RenamedNetPinRowText(reference);
}

}  // namespace

ItemKey PinKey(PinAddress pin) {
    // The pin goes through uint32_t so that its sign cannot fill the high half. Example: chip 3,
    // pin 12 gives (3 << 32) | 12.
    return (static_cast<ItemKey>(pin.chip) << 32) | static_cast<uint32_t>(pin.pin);
}

PinAddress PinOfKey(ItemKey key) {
    // A key of 0 gives {0, 0}, which lies outside the 1-based ranges PinShownInRow checks.
    return {static_cast<int32_t>(key >> 32), static_cast<int32_t>(key & 0xFFFFFFFF)};
}

PinAddress RowPin(const ListBox& list, int32_t row) {
    return PinOfKey(list.Key(row));
}

// A stale or missing remembered position still finds the chip, because names are tried from
// searchFrom on. The result is 0 when no chip name matches.
int32_t ChipShownByRow(const Document& document, const ListBox& chipList, int32_t row,
                       int32_t searchFrom) {
    const int32_t remembered = chipList.ItemData(row);
    const std::u16string& text = chipList.RowText(row);
    if (remembered >= 1 && remembered <= document.ChipCount() &&
        ChipRowShowsName(text, document.ChipAt(remembered).Name)) {
        return remembered;
    }
    for (int32_t position = searchFrom; position <= document.ChipCount(); ++position) {
        if (ChipRowShowsName(text, document.ChipAt(position).Name)) {
            return position;
        }
    }
    return 0;
}

// Row 0, the all-chips row, is skipped.
int32_t ChipRowOf(const ListBox& chipList, int32_t position) {
    for (int32_t row = 1; row < chipList.RowCount(); ++row) {
        if (chipList.ItemData(row) == position) {
            return row;
        }
    }
    return -1;
}

ChipNameIndex::ChipNameIndex(const Document& document) {
    positions_.reserve(document.Chips.size());
    for (int32_t position = 1; position <= document.ChipCount(); ++position) {
        // try_emplace keeps the lowest position for a repeated name.
        positions_.try_emplace(document.ChipAt(position).Name, position);
    }
}

int32_t ChipNameIndex::Find(std::u16string_view name) const {
    const auto found = positions_.find(name);
    return found == positions_.end() ? 0 : found->second;
}

std::optional<PinAddress> PinShownInRow(const Document& document, const ListBox& list, PinList kind,
                                        int32_t row, const ChipNameIndex* chips) {
    const std::u16string_view rowText = list.RowText(row);
    // A key left on a row after its chip or pin was removed or renamed fails the range or text
    // check and falls through to parsing.
    const PinAddress carried = RowPin(list, row);
    if (carried.chip >= 1 && carried.chip <= document.ChipCount()) {
        const Chip& chip = document.ChipAt(carried.chip);
        if (carried.pin >= 1 && carried.pin <= chip.PinCount() &&
            RowShowsPin(rowText, chip, chip.Pins[static_cast<size_t>(carried.pin - 1)], kind)) {
            return carried;
        }
    }
    // The chip name ends at the first "-"; in lstChipPin the pin name ends at the blank before
    // the net column.
    const size_t dash = rowText.find(u'-');
    if (dash == std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::u16string_view chipName = rowText.substr(0, dash);
    // Passing chips lets callers that look up many rows skip a search of the document by name for
    // each row.
    const int32_t chipPosition =
        chips != nullptr ? chips->Find(chipName) : FindChipByName(document, chipName);
    if (chipPosition == 0) {
        return std::nullopt;
    }
    std::u16string_view pinName = rowText.substr(dash + 1);
    if (kind == PinList::ChipPins) {
        // Example: a chip-pin row "U1-3  VCC" gives pin name "3". A row with no blank keeps
        // everything after the dash.
        pinName = pinName.substr(0, pinName.find(u' '));
    }
    const std::vector<ChipPin>& pins = document.ChipAt(chipPosition).Pins;
    for (size_t i = 0; i < pins.size(); ++i) {
        if (pins[i].Name == pinName) {
            return PinAddress{chipPosition, static_cast<int32_t>(i + 1)};
        }
    }
    return std::nullopt;
}

int32_t NetPinRowShowing(const Document& document, const ListBox& netPinList, PinAddress pin,
                         std::u16string_view reference) {
    for (int32_t row = 0; row < netPinList.RowCount(); ++row) {
        // The cheap key or text test picks out candidate rows, and the full check confirms them,
        // so a stale key alone never matches.
        if ((RowPin(netPinList, row) == pin || netPinList.RowText(row) == reference) &&
            PinShownInRow(document, netPinList, PinList::NetPins, row) == pin) {
            return row;
        }
    }
    return -1;
}

int32_t ChipOfNetPinRow(const Document& document, const ListBox& netPinList, int32_t row) {
    if (const std::optional<PinAddress> pin =
            PinShownInRow(document, netPinList, PinList::NetPins, row)) {
        return pin->chip;
    }
    // A row whose pin has been removed since still names its chip.
    const std::u16string_view text = netPinList.RowText(row);
    const size_t dash = text.find(u'-');
    return dash == std::u16string_view::npos ? 0 : FindChipByName(document, text.substr(0, dash));
}

void RestoreCurrentRow(ListBox& list, int32_t row) {
    // A row outside the list, such as one deleted since, becomes -1, meaning no selection.
    list.SetCurrent(row >= 0 && row < list.RowCount() ? row : -1);
}

}  // namespace kavrel
