/*
 * Builds the wrapped lines in one string, tracking the current line's encoded byte length and
 * whether it holds an item, so each Add decides before appending.
 */
#include "textout/wrapped_items.h"

namespace kavrel {

WrappedItems::WrappedItems(std::u16string_view first, size_t softBytes, std::u16string_view mark,
                           std::u16string_view indent, std::u16string_view newline)
    : softBytes_(softBytes),
      mark_(mark),
      indent_(indent),
      newline_(newline),
      text_(first),
      lineBytes_(EncodedSize(first)),
      lineHasContent_(!first.empty()) {}

void WrappedItems::Add(std::u16string_view item) {
    const size_t itemBytes = EncodedSize(item);
    const size_t separator = lineHasContent_ ? 1 : 0;
    // For example, with softBytes 80, a line of 70 and a mark of 2, an 8-byte item gives 70+1+8+2
    // = 81, so the line breaks; an empty line never breaks.
    if (lineHasContent_ && lineBytes_ + separator + itemBytes + mark_.size() > softBytes_) {
        text_ += mark_;
        text_ += newline_;
        text_ += indent_;
        lineBytes_ = indent_.size();
        lineHasContent_ = false;
    }
    if (lineHasContent_) {
        text_ += u' ';
        ++lineBytes_;
    }
    text_ += item;
    lineBytes_ += itemBytes;
    lineHasContent_ = true;
}

std::u16string WrappedItems::Finish() && {
    text_ += newline_;
    return std::move(text_);
}

}  // namespace kavrel
