#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/change_journal.h"
#include "model/document.h"

namespace kavrel {

// The edit primitives: every change of a document's tables goes through one of these, so that
// the changes of a step can be recorded (into the journal attached to the document) and taken
// back. Each records only when it changes something. Positions must be valid; the operations
// above check them.

void SetPinNet(Document& document, PinAddress pin, std::u16string_view netName);
void SetPinName(Document& document, PinAddress pin, std::u16string_view name);
// Inserts `pin` so that it stands at `at` (1..PinCount + 1 of its chip).
void InsertPin(Document& document, PinAddress at, ChipPin pin);
void RemovePin(Document& document, PinAddress pin);

// Inserts `chips` so that the first stands at `position` (1..ChipCount + 1).
void InsertChips(Document& document, int32_t position, std::vector<Chip> chips);
void RemoveChips(Document& document, int32_t position, int32_t count);
void SetChipSelection(Document& document, int32_t chip, bool selected);

// Inserts `net` so that it stands at `position` (1..NetCount + 1).
void InsertNet(Document& document, int32_t position, Net net);
void RemoveNet(Document& document, int32_t position);
// Gives the net at `position` a new name and automatic-name flag; its pins are not touched.
void ReplaceNet(Document& document, int32_t position, Net net);
// Puts the nets in a new order: new position p + 1 takes the net at order[p] + 1.
void ReorderNets(Document& document, const std::vector<int32_t>& order);

// Takes back the changes of `journal`, last first. The document records the changes this makes
// into its own attached journal (if any): those take the undo back again.
void RevertChanges(Document& document, const ChangeJournal& journal);

}  // namespace kavrel
