#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kavrel {

// The members of a control array (controls sharing one name, told apart by index 0, 1, ...),
// as Form::AddArray makes them: `txtChip(0).Text()`. The form owns the controls.
template <class T>
class ControlArray {
  public:
    ControlArray() = default;
    explicit ControlArray(std::vector<T*> members) : members_(std::move(members)) {}

    // std::out_of_range for an index that is not in the array.
    T& operator()(int16_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= members_.size()) {
            throw std::out_of_range("control array index out of range");
        }
        return *members_[static_cast<size_t>(index)];
    }
    int16_t Count() const { return static_cast<int16_t>(members_.size()); }

    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

  private:
    std::vector<T*> members_;
};

}  // namespace kavrel
