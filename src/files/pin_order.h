#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

// How a pin sorts: numeric pins by their rounded value, before every other pin; the others by
// name in code-unit order.
struct PinSortKey {
    bool numeric = false;
    int32_t value = 0;
};

// The order this selection sort gives the pins (pin i: name `names[i]`, key `keys[i]`) as
// positions: `order` becomes the positions of the pins in their sorted order. The sort: for each
// position n from the first to the one before last, find the first pin among n..last that no
// other pin there comes strictly before, and exchange it with the pin at n. The exchanges decide
// the order of pins that compare equal (same number, or same name), so the result is the
// selection sort's, not a stable sort's. Runs in O(n log n).
void SelectionSortOrder(std::span<const std::u16string_view> names,
                        std::span<const PinSortKey> keys, std::vector<uint32_t>& order);

}  // namespace kavrel
