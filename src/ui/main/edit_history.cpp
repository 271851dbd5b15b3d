#include "ui/main/edit_history.h"

#include <utility>

namespace kavrel {

void EditHistory::Push(EditStep step) {
    if (saved_ != kNever && saved_ > position_) {
        saved_ = kNever;  // the saved state was among the steps undone: no way back to it
    }
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    steps_.push_back(std::move(step));
    ++position_;
    if (steps_.size() > kMostSteps) {
        steps_.erase(steps_.begin());
        --position_;
        saved_ = saved_ == 0 || saved_ == kNever ? kNever : saved_ - 1;
    }
}

void EditHistory::Clear() {
    steps_.clear();
    position_ = 0;
    saved_ = 0;
}

}  // namespace kavrel
