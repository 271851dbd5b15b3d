#include "ui/main/kept_pin_counts.h"

#include <algorithm>
#include <variant>

namespace kavrel {

namespace {

// Past this many changes since the full count, counting again is the cheaper way: taking a change
// in costs about as much as counting two or three pins, and a step that goes on past the limit is
// likely to change far more.
int64_t MostChangesToTakeIn(const PinCounts& counts) {
    return std::max<int64_t>(1024, counts.Total() / 8);
}

}  // namespace

KeptPinCounts::KeptPinCounts(Document& document) : document_(document) {
    document_.Journal.Observe(this);
}

KeptPinCounts::~KeptPinCounts() {
    document_.Journal.Observe(nullptr);
}

std::shared_ptr<const PinCounts> KeptPinCounts::Current() {
    if (counts_ == nullptr || !FitsDocument()) {
        counts_ = std::make_shared<PinCounts>(document_);
        netCount_ = document_.NetCount();
        changesTaken_ = 0;
    }
    return counts_;
}

void KeptPinCounts::Changed(const Change& change) {
    if (counts_ == nullptr) {
        return;
    }
    if (++changesTaken_ > MostChangesToTakeIn(*counts_)) {
        counts_.reset();
        return;
    }
    if (!counts_->Apply(change)) {
        counts_.reset();
        return;
    }
    if (std::holds_alternative<change::NetInserted>(change)) {
        ++netCount_;
    } else if (std::holds_alternative<change::NetRemoved>(change)) {
        --netCount_;
    }
}

void KeptPinCounts::Replaced() {
    counts_.reset();
}

bool KeptPinCounts::FitsDocument() const {
    if (counts_->ChipCount() != document_.ChipCount() || netCount_ != document_.NetCount()) {
        return false;
    }
    return static_cast<int64_t>(document_.PinTotal()) == counts_->Total();
}

}  // namespace kavrel
