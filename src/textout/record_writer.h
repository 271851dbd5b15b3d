#pragma once

#include <string_view>

#include "textout/netlist_form.h"
#include "textout/text_buffer.h"

namespace kavrel {

// Appends one record "name[chip-pin,chip-pin,...]" to a text and, in the DK standard form, breaks
// it after a "," before an item when the line plus the item would reach 80 code units or the line
// has already reached 70. Lengths are UTF-16 code units, so a full-width character counts one.
// The record starts a line of its own: the text holds nothing after its last line end.
class RecordWriter {
  public:
    // Appends the name and "[" to `text`.
    RecordWriter(TextBuffer& text, std::u16string_view name, NetlistForm form);

    void AddPin(std::u16string_view chipName, std::u16string_view pinName);
    bool HasPins() const { return hasPins_; }

    // Closes the record with "]", without a line end. Only meaningful with pins.
    void Finish();

  private:
    TextBuffer& text_;
    NetlistForm form_;
    size_t lineStart_;
    bool hasPins_ = false;
};

}  // namespace kavrel
