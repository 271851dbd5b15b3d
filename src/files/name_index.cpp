#include "files/name_index.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kavrel {

NameIndex::NameIndex(size_t expected) {
    size_t capacity = 16;
    while (capacity < expected + expected / 2) {
        capacity *= 2;
    }
    slots_.resize(capacity);
}

namespace {

// A loop rather than memcmp: names are short, and a call costs more than the comparison.
bool SameUnits(std::u16string_view name, const char16_t* units) {
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] != units[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

uint64_t NameIndex::Hash(std::u16string_view name) {
    // Four code units at a time, multiplied and folded (most names take one or two steps), then
    // mixed so that the slot's low bits depend on every unit.
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    uint64_t hash = name.size() * kMultiplier;
    const char16_t* next = name.data();
    size_t left = name.size();
    for (;;) {
        uint64_t word = 0;
        const size_t units = std::min<size_t>(left, 4);
        if (units > 0) {  // an empty view may have no data
            std::memcpy(&word, next, units * sizeof(char16_t));
        }
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
        if (left <= 4) {
            break;
        }
        next += 4;
        left -= 4;
    }
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ULL;
    return hash ^ (hash >> 33);
}

size_t NameIndex::SlotOf(std::u16string_view name, uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& entry = slots_[slot];
        if (entry.number < 0 ||
            (entry.hash == hash && entry.length == name.size() && SameUnits(name, entry.data))) {
            return slot;
        }
    }
}

int32_t NameIndex::Find(std::u16string_view name) const {
    return slots_[SlotOf(name, Hash(name))].number;
}

std::pair<int32_t, bool> NameIndex::Insert(std::u16string_view name, int32_t number) {
    if ((count_ + 1) * 3 > slots_.size() * 2) {  // at most two thirds full
        Grow();
    }
    const uint64_t hash = Hash(name);
    Slot& entry = slots_[SlotOf(name, hash)];
    if (entry.number >= 0) {
        return {entry.number, false};
    }
    entry = Slot{name.data(), static_cast<uint32_t>(name.size()), number, hash};
    ++count_;
    return {number, true};
}

void NameIndex::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& entry : old) {
        if (entry.number < 0) {
            continue;
        }
        size_t slot = entry.hash & mask;
        while (slots_[slot].number >= 0) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = entry;
    }
}

}  // namespace kavrel
