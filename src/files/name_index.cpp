#include "files/name_index.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kavrel {

NameIndex::NameIndex(size_t expected) {
    size_t capacity = 16;
    while (capacity < 3 * expected) {
        capacity *= 2;
    }
    slots_.resize(capacity);
}

namespace {

template <typename Word>
Word LoadWord(const char16_t* units) {
    Word word;
    std::memcpy(&word, units, sizeof word);
    return word;
}

// Whether the `size` units at `a` and at `b` are the same. Names are short: a few word loads, the
// last one overlapping the one before, cost less than a call of memcmp or a loop over the units.
bool SameUnits(const char16_t* a, const char16_t* b, size_t size) {
    if (size >= 4) {
        for (size_t i = 0; i + 4 < size; i += 4) {
            if (LoadWord<uint64_t>(a + i) != LoadWord<uint64_t>(b + i)) {
                return false;
            }
        }
        return LoadWord<uint64_t>(a + size - 4) == LoadWord<uint64_t>(b + size - 4);
    }
    if (size >= 2) {
        return LoadWord<uint32_t>(a) == LoadWord<uint32_t>(b) &&
               LoadWord<uint32_t>(a + size - 2) == LoadWord<uint32_t>(b + size - 2);
    }
    return size == 0 || a[0] == b[0];
}

}  // namespace

uint64_t NameIndex::Hash(std::u16string_view name) {
    // Four code units at a time, multiplied and folded (most names take one or two steps), then
    // mixed so that the slot's low bits depend on every unit. The last four units are read as one
    // word that may overlap the word before, and a name of fewer units as two overlapping halves:
    // the length is in the hash, so the words still tell names apart, and every read is a plain
    // load (bytes gathered in a stack word would stall the load that follows them).
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    const auto mix = [](uint64_t hash, uint64_t word) {
        hash = (hash ^ word) * kMultiplier;
        return hash ^ (hash >> 29);
    };
    const char16_t* units = name.data();
    const size_t size = name.size();
    uint64_t hash = size * kMultiplier;
    if (size >= 4) {
        for (size_t i = 0; i + 4 < size; i += 4) {
            hash = mix(hash, LoadWord<uint64_t>(units + i));
        }
        hash = mix(hash, LoadWord<uint64_t>(units + size - 4));
    } else if (size >= 2) {
        hash = mix(
            hash, LoadWord<uint32_t>(units) | uint64_t{LoadWord<uint32_t>(units + size - 2)} << 32);
    } else {
        hash = mix(hash, size == 1 ? uint64_t{units[0]} : 0);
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
        if (entry.number < 0 || (entry.hash == hash && entry.length == name.size() &&
                                 SameUnits(name.data(), entry.data, name.size()))) {
            return slot;
        }
    }
}

int32_t NameIndex::Find(std::u16string_view name) const {
    return slots_[SlotOf(name, Hash(name))].number;
}

std::pair<int32_t, bool> NameIndex::Insert(std::u16string_view name, int32_t number) {
    if ((count_ + 1) * 2 > slots_.size()) {  // at most half full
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
