#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "textout/export_names.h"

namespace kavrel {

// Lines of blank-separated items, for the formats that list a net's pins on lines that must stay
// short. An item joins the current line while the line, with the continuation mark, stays within
// `softBytes` bytes (UTF-8); otherwise the line is ended with the mark and a new
// line starts with the indent. An item is never split, so a line longer than `softBytes` holds a
// single piece.
class WrappedItems {
  public:
    // `first` starts the first line (may be empty); `mark` ends a line the next one continues
    // (" \\" or nothing); `newline` ends every line.
    WrappedItems(std::u16string_view first, size_t softBytes, std::u16string_view mark,
                 std::u16string_view indent, std::u16string_view newline);

    void Add(std::u16string_view item);

    // The lines, the last one ended by the newline without a mark.
    std::u16string Finish() &&;

  private:
    size_t softBytes_;
    std::u16string_view mark_;
    std::u16string_view indent_;
    std::u16string_view newline_;
    std::u16string text_;
    size_t lineBytes_ = 0;
    bool lineHasContent_ = false;
};

}  // namespace kavrel
