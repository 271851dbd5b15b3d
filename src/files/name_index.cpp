#include "files/name_index.h"

#include <algorithm>
#include <utility>

namespace kavrel {

NameIndex::NameIndex(size_t expected) {
    size_t capacity = 16;
    while (capacity < expected + expected / 2) {
        capacity *= 2;
    }
    slots_.resize(capacity);
}

uint64_t NameIndex::Hash(std::u16string_view name) {
    // FNV-1a over the code units, then mixed so that the low bits (the slot) depend on all.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char16_t unit : name) {
        hash = (hash ^ unit) * 0x100000001b3ULL;
    }
    return hash ^ (hash >> 29);
}

size_t NameIndex::SlotOf(std::u16string_view name, uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& entry = slots_[slot];
        if (entry.number < 0 || (entry.hash == hash && entry.length == name.size() &&
                                 std::u16string_view(entry.data, entry.length) == name)) {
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
