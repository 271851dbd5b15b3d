#include "model/document_operations.h"

#include <utility>

namespace kavrel {

void ReplaceDocument(Document& document, Document replacement) {
    document = std::move(replacement);
}

void ClearChipSelections(Document& document) {
    for (Chip& chip : document.Chips) {
        chip.Selected = false;
    }
}

void SetChipSelected(Document& document, int32_t chipPosition, bool selected) {
    document.ChipAt(chipPosition).Selected = selected;
}

}  // namespace kavrel
