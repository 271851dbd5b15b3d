#include "textout/record_writer.h"

namespace kavrel {

namespace {

constexpr size_t kLineLimit = 80;   // a line plus the next item must stay below this
constexpr size_t kLineFilled = 70;  // a line this long takes no further item

}  // namespace

RecordWriter::RecordWriter(TextBuffer& text, std::u16string_view name, NetlistForm form)
    : text_(text), form_(form), lineStart_(text.size()) {
    text_.MakeRoom(name.size() + 1);
    text_.Put(name);
    text_.Put(u'[');
}

void RecordWriter::AddPin(std::u16string_view chipName, std::u16string_view pinName) {
    const size_t itemLength = chipName.size() + 1 + pinName.size() + 1;
    text_.MakeRoom(itemLength + 2);
    if (form_ == NetlistForm::DkStandard) {
        const size_t lineLength = text_.size() - lineStart_;
        if (lineLength + itemLength >= kLineLimit || lineLength >= kLineFilled) {
            text_.Put(u'\r');
            text_.Put(u'\n');
            lineStart_ = text_.size();
        }
    }
    text_.Put(chipName);
    text_.Put(u'-');
    text_.Put(pinName);
    text_.Put(u',');
    hasPins_ = true;
}

void RecordWriter::Finish() {
    if (hasPins_) {
        text_.Unput();  // the "," after the last pin reference
    }
    text_.MakeRoom(1);
    text_.Put(u']');
}

}  // namespace kavrel
