#include "files/pin_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "model/document.h"

namespace kavrel {
namespace {

bool Before(const ChipPin& a, const PinSortKey& ka, const ChipPin& b, const PinSortKey& kb) {
    if (ka.numeric && kb.numeric) {
        return ka.value < kb.value;
    }
    if (ka.numeric != kb.numeric) {
        return ka.numeric;
    }
    return a.Name < b.Name;
}

// The pins put in the order SelectionSortOrder gives them.
void SelectionSortPins(std::vector<ChipPin>& pins, const std::vector<PinSortKey>& keys) {
    std::vector<std::u16string_view> names;
    for (const ChipPin& pin : pins) {
        names.push_back(pin.Name);
    }
    std::vector<uint32_t> order;
    SelectionSortOrder(names, keys, order);
    std::vector<ChipPin> sorted;
    for (const uint32_t index : order) {
        sorted.push_back(pins[index]);
    }
    pins = std::move(sorted);
}

// The selection sort written out step by step, as the reference.
void ReferenceSort(std::vector<ChipPin>& pins, std::vector<PinSortKey>& keys) {
    for (size_t n = 0; n + 1 < pins.size(); ++n) {
        size_t m = n;
        for (size_t j = n + 1; j < pins.size(); ++j) {
            if (Before(pins[j], keys[j], pins[m], keys[m])) {
                m = j;
            }
        }
        std::swap(pins[n], pins[m]);
        std::swap(keys[n], keys[m]);
    }
}

TEST(SelectionSortPins, MatchesTheStepByStepSortIncludingEqualKeys) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 500; ++round) {
        const size_t count = random() % 40;
        std::vector<ChipPin> pins;
        std::vector<PinSortKey> keys;
        for (size_t i = 0; i < count; ++i) {
            // Even rounds: few distinct keys, and net names telling equal pins apart, so ties
            // are common. Odd rounds: mostly distinct keys, the usual case of a real chip.
            const bool numeric = random() % 3 != 0;
            const int value = static_cast<int>(random() % (round % 2 == 0 ? 5 : 1000));
            const std::u16string name =
                numeric
                    ? std::u16string(1, static_cast<char16_t>(u'0' + value))
                    : std::u16string(
                          1, static_cast<char16_t>(u'A' + random() % (round % 2 == 0 ? 3 : 1000)));
            pins.push_back(ChipPin{name, std::u16string(1, static_cast<char16_t>(u'a' + i))});
            keys.push_back(PinSortKey{numeric, value});
        }
        std::vector<ChipPin> expected = pins;
        std::vector<PinSortKey> expectedKeys = keys;
        ReferenceSort(expected, expectedKeys);
        SelectionSortPins(pins, keys);
        ASSERT_EQ(pins, expected) << "round " << round;
    }
}

TEST(SelectionSortPins, EqualPinsAreNotKeptInInputOrder) {
    // 2a, 2b, 1: the first step swaps 1 with 2a, which puts 2a behind 2b.
    std::vector<ChipPin> pins = {{u"2", u"a"}, {u"2", u"b"}, {u"1", u"c"}};
    SelectionSortPins(pins, {{true, 2}, {true, 2}, {true, 1}});
    EXPECT_EQ(pins, (std::vector<ChipPin>{{u"1", u"c"}, {u"2", u"b"}, {u"2", u"a"}}));
}

}  // namespace
}  // namespace kavrel
