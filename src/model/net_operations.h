#pragma once

#include <cstdint>
#include <string_view>

#include "model/document.h"
#include "model/entry_reference.h"

namespace kavrel {

// Adds a net; returns its position, or -2 table full, -3 empty name, -4 name taken. keepSorted
// inserts before the first greater name (so after "NC" when the name sorts after it), else appends.
int16_t AddNet(Document& document, std::u16string_view name, bool keepSorted, bool autoNamed);

// Renames a net and every pin on it, clearing AutoNamed; with keepSorted the net moves to the
// place its walk finds. Returns the new position, or -2 / -3 bad reference, -4 empty name,
// 0 unchanged name, -5 name taken (checked in that order).
int16_t RenameNet(Document& document, const EntryRef& net, std::u16string_view newName,
                  bool keepSorted);

// Releases the net's pins and removes it; returns 1, or -3 unknown name, -2 position outside.
int16_t DeleteNet(Document& document, const EntryRef& net);

// Unconnects pins. scope 1: the chip `target` (returns 1); 2: the net `target` (returns 2);
// 3: all pins, `target` ignored (returns 3); other scopes -2. For scopes 1 and 2 a position
// outside the table gives -3 and an unknown name -4.
int16_t ClearConnections(Document& document, int16_t scope, const EntryRef& target);

// Sorts the nets by name in code unit order, the net named "NC" last. Pins are not touched.
void SortNets(Document& document);

}  // namespace kavrel
