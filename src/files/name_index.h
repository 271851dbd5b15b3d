#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace kavrel {

// Names (views into strings that outlive the index) to small numbers, for the walks over every
// pin of a board that look up each pin's net: open addressing in one array, so a look-up of a
// short name costs a hash and, mostly, one slot. The array is kept at most half full (a third
// when `expected` was right): a look-up that runs on to the next slots is what costs most.
class NameIndex {
  public:
    explicit NameIndex(size_t expected = 0);

    // The number of `name`, or -1 when it is not in the index.
    int32_t Find(std::u16string_view name) const;

    // Adds `name` with `number` (>= 0) unless it is there. Returns the number the name has and
    // whether it was added.
    std::pair<int32_t, bool> Insert(std::u16string_view name, int32_t number);

    size_t size() const { return count_; }

  private:
    struct Slot {
        const char16_t* data = nullptr;
        uint32_t length = 0;
        int32_t number = -1;  // -1: empty
        uint64_t hash = 0;
    };

    static uint64_t Hash(std::u16string_view name);
    // The slot that holds `name`, or the empty slot where it belongs.
    size_t SlotOf(std::u16string_view name, uint64_t hash) const;
    void Grow();

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

}  // namespace kavrel
