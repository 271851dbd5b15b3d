#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kavrel {

// A text written a few code units at a time, as the netlist records write pin references: its
// storage runs ahead of its end, so a short piece is copied without the checks and the call of
// an append. Room is asked for before writing.
class TextBuffer {
  public:
    explicit TextBuffer(size_t expected = 0) { text_.resize(expected); }

    // Room for `units` more code units after the end.
    void MakeRoom(size_t units) {
        if (text_.size() - end_ < units) {
            Grow(units);
        }
    }
    // Writes after the end; room for them was made.
    void Put(char16_t unit) { text_[end_++] = unit; }
    void Put(std::u16string_view units) {
        // Names are short: a loop costs less than a call of memcpy.
        char16_t* out = text_.data() + end_;
        for (const char16_t unit : units) {
            *out++ = unit;
        }
        end_ += units.size();
    }
    // Takes back the last unit written.
    void Unput() { --end_; }
    size_t size() const { return end_; }

    std::u16string Take() && {
        text_.resize(end_);
        return std::move(text_);
    }

  private:
    void Grow(size_t units);

    std::u16string text_;
    size_t end_ = 0;
};

}  // namespace kavrel
