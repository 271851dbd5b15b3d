#pragma once

#include <cstdint>

#include "model/document.h"

namespace kavrel {

// Replaces the whole document: a file opened or imported, or a new empty document.
void ReplaceDocument(Document& document, Document replacement);

// Keeps the chip list's selection in the chips themselves while an insertion moves them.
void ClearChipSelections(Document& document);
void SetChipSelected(Document& document, int32_t chipPosition, bool selected);

}  // namespace kavrel
