#include "textout/record_writer.h"

#include <utility>

namespace kavrel {

namespace {

constexpr size_t kLineLimit = 80;   // a line plus the next item must stay below this
constexpr size_t kLineFilled = 70;  // a line this long takes no further item

}  // namespace

RecordWriter::RecordWriter(std::u16string_view name, NetlistForm form) : form_(form) {
    text_.reserve(name.size() + 16);
    text_.append(name);
    text_.push_back(u'[');
}

void RecordWriter::ReserveForPins(size_t pins) {
    // A reference of about ten units and its separator; a line break every few of them.
    text_.reserve(text_.size() + pins * 12);
}

void RecordWriter::AddPin(std::u16string_view chipName, std::u16string_view pinName) {
    const size_t itemLength = chipName.size() + 1 + pinName.size() + 1;
    if (form_ == NetlistForm::DkStandard) {
        const size_t lineLength = CurrentLineLength();
        if (lineLength + itemLength >= kLineLimit || lineLength >= kLineFilled) {
            text_.append(u"\r\n");
            lineStart_ = text_.size();
        }
    }
    text_.append(chipName);
    text_.push_back(u'-');
    text_.append(pinName);
    text_.push_back(u',');
    hasPins_ = true;
}

std::u16string RecordWriter::Finish() && {
    if (hasPins_) {
        text_.pop_back();  // the "," after the last pin reference
    }
    text_.push_back(u']');
    return std::move(text_);
}

}  // namespace kavrel
