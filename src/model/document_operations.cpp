/*
 * Operations that replace a whole document or change chip selections, with each selection change
 * going through SetChipSelection so that it is recorded and can be taken back.
 */
#include "model/document_operations.h"

#include <utility>

#include "model/document_edits.h"

namespace kavrel {

void ReplaceDocument(Document& document, Document replacement) {
    document = std::move(replacement);
}

void ClearChipSelections(Document& document) {
    for (int32_t position = 1; position <= document.ChipCount(); ++position) {
        SetChipSelection(document, position, false);
    }
}

void SetChipSelected(Document& document, int32_t chipPosition, bool selected) {
    SetChipSelection(document, chipPosition, selected);
}

}  // namespace kavrel
