#pragma once

#include <string>
#include <string_view>

#include "textout/netlist_form.h"

namespace kavrel {

// Builds one record "name[chip-pin,chip-pin,...]" and, in the DK standard form, breaks it after a
// "," before an item when the line plus the item would reach 80 code units or the line has
// already reached 70. Lengths are UTF-16 code units, so a full-width character counts one.
class RecordWriter {
  public:
    RecordWriter(std::u16string_view name, NetlistForm form);

    // Room for about `pins` more pin references, so that a long record grows once.
    void ReserveForPins(size_t pins);

    void AddPin(std::u16string_view chipName, std::u16string_view pinName);
    bool HasPins() const { return hasPins_; }

    // The finished record, closed by "]" but without a line end. Only meaningful with pins.
    std::u16string Finish() &&;

  private:
    size_t CurrentLineLength() const { return text_.size() - lineStart_; }

    NetlistForm form_;
    std::u16string text_;
    size_t lineStart_ = 0;
    bool hasPins_ = false;
};

}  // namespace kavrel
