#include "files/imported_chips.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "files/file_limits.h"
#include "files/read_text.h"
#include "model/name_rules.h"
#include "model/numeric_text.h"

namespace kavrel {

namespace {

// Code-unit order, four units compared at a time: the chip table of a large import is sorted by
// names that often share their first units ("C1", "C10", "C100").
bool UnitsBefore(std::u16string_view a, std::u16string_view b) {
    const size_t common = std::min(a.size(), b.size());
    size_t i = 0;
    for (; i + 4 <= common; i += 4) {
        uint64_t wordA = 0;
        uint64_t wordB = 0;
        std::memcpy(&wordA, a.data() + i, sizeof wordA);
        std::memcpy(&wordB, b.data() + i, sizeof wordB);
        if (wordA != wordB) {
            break;  // the first differing unit is among these four
        }
    }
    for (; i < common; ++i) {
        if (a[i] != b[i]) {
            return a[i] < b[i];
        }
    }
    return a.size() < b.size();
}

}  // namespace

std::optional<FileError> ImportedChips::Find(std::u16string_view name, bool completeNumbers,
                                             int32_t line, WorkingChip*& chip) {
    int32_t found = index_.Find(name);
    if (found < 0) {
        if (static_cast<int32_t>(chips_.size()) >= kMaxChipsInFile) {
            return LineError(FileErrorKind::LimitExceeded, line,
                             u"部品が" + DecimalText(kMaxChipsInFile) + u"個を超えています。",
                             QuotedInMessage(name));
        }
        found = static_cast<int32_t>(chips_.size());
        chips_.push_back(
            WorkingChip{std::u16string(name), completeNumbers, {}, std::nullopt, 0, 0});
        index_.Insert(chips_.back().name, found);
        chipAt_.push_back(&chips_.back());
    }
    chip = chipAt_[static_cast<size_t>(found)];
    return std::nullopt;
}

std::optional<FileError> ImportedChips::AddChip(std::u16string_view name, bool completeNumbers,
                                                int32_t line) {
    WorkingChip* chip = nullptr;
    return Find(name, completeNumbers, line, chip);
}

std::optional<FileError> ImportedChips::AddPin(std::u16string_view chipName,
                                               std::u16string_view pinName, int32_t net,
                                               int32_t line) {
    if (auto error = CheckNameLength(pinName, line)) {
        return error;  // the readers check their names first; a working pin relies on it
    }
    PinSortKey key;
    if (const std::optional<double> number = ReadNumber(pinName)) {
        const double rounded = std::nearbyint(*number);  // halves to the even neighbour
        if (rounded < -32768.0 || rounded > 32767.0) {
            return LineError(
                FileErrorKind::LimitExceeded, line,
                u"ピン番号「" + std::u16string(pinName) + u"」が範囲（-32768～32767）の外です。",
                std::u16string(chipName) + u"-" + std::u16string(pinName));
        }
        key = PinSortKey{true, static_cast<int32_t>(rounded)};
    }
    if (++pinTotal_ > kMaxImportedPins) {
        return LineError(FileErrorKind::LimitExceeded, line,
                         u"ピンが全部で" + DecimalText(kMaxImportedPins) + u"本を超えます。");
    }
    WorkingChip* chip = nullptr;
    if (auto error = Find(chipName, true, line, chip)) {
        return error;
    }
    if (static_cast<int32_t>(chip->pins.size()) >= kMaxPinsPerChip) {
        return LineError(FileErrorKind::LimitExceeded, line,
                         u"部品「" + QuotedInMessage(chip->name) + u"」のピンが" +
                             DecimalText(kMaxPinsPerChip) + u"本を超えています。",
                         QuotedInMessage(chip->name));
    }
    if (chip->pins.empty()) {
        chip->pins.reserve(8);  // fewer steps of growth for the usual small chip
    }
    netCount_ = std::max(netCount_, net + 1);
    chip->pins.push_back(WorkingPin{
        static_cast<uint32_t>(pinNames_.size()), net, static_cast<uint16_t>(pinName.size()),
        static_cast<uint16_t>(key.numeric ? 1 : 0), static_cast<int16_t>(key.value)});
    pinNames_.append(pinName);
    if (key.numeric && (!chip->highest || key.value > *chip->highest)) {
        chip->highest = key.value;
        chip->highestLine = line;
    }
    return std::nullopt;
}

FileResult<std::vector<Chip>> ImportedChips::Finish(
    const std::function<const std::u16string&(int32_t)>& netName) {
    // The chip table is ordered by the names' code units. The first four units, as one number
    // that orders as they do, decide most comparisons without reading the names.
    struct ByName {
        uint64_t prefix;
        std::u16string_view name;
        size_t index;
    };
    std::vector<ByName> byName;
    byName.reserve(chips_.size());
    for (size_t i = 0; i < chips_.size(); ++i) {
        const std::u16string_view name = chips_[i].name;
        uint64_t prefix = 0;
        for (size_t k = 0; k < 4; ++k) {
            prefix = prefix << 16 | (k < name.size() ? name[k] : 0);
        }
        byName.push_back(ByName{prefix, name, i});
    }
    // Names are distinct: the index never decides. Equal prefixes (a shorter name's missing units
    // count as U+0000) leave the decision to the names.
    std::sort(byName.begin(), byName.end(), [](const ByName& a, const ByName& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : UnitsBefore(a.name, b.name);
    });
    // Every limit is checked before the pins are added, so nothing large is built first: the
    // counts in the order the chips were met (their memory's order), then the limits in name
    // order, so that the first chip by name that breaks one is named.
    std::vector<int64_t> counts(chips_.size());
    for (size_t i = 0; i < chips_.size(); ++i) {
        WorkingChip& chip = chips_[i];
        chip.missingCount = MarkMissingNumbers(chip);
        counts[i] = static_cast<int64_t>(chip.pins.size()) + chip.missingCount;
    }
    int64_t total = 0;
    for (const ByName& entry : byName) {
        const WorkingChip& chip = chips_[entry.index];
        const int64_t count = counts[entry.index];
        if (count > kMaxPinsPerChip) {
            return LineError(FileErrorKind::LimitExceeded, chip.highestLine,
                             u"部品「" + QuotedInMessage(chip.name) +
                                 u"」のピンが、抜けている番号を補うと" +
                                 DecimalText(kMaxPinsPerChip) + u"本を超えます。",
                             QuotedInMessage(chip.name));
        }
        total += count;
        if (total > kMaxImportedPins) {
            return LineError(FileErrorKind::LimitExceeded, chip.highestLine,
                             u"ピンが全部で" + DecimalText(kMaxImportedPins) + u"本を超えます。",
                             QuotedInMessage(chip.name));
        }
    }
    // Each net's name asked for once, not once per pin.
    std::vector<const std::u16string*> netNames(static_cast<size_t>(netCount_));
    for (int32_t net = 0; net < netCount_; ++net) {
        netNames[static_cast<size_t>(net)] = &netName(net);
    }
    std::vector<Chip> chips;
    chips.reserve(byName.size());
    for (size_t k = 0; k < byName.size(); ++k) {
        // In name order the chips lie anywhere in memory: the next ones are asked for ahead.
        if (k + 1 < byName.size()) {
            __builtin_prefetch(chipAt_[byName[k + 1].index]->pins.data());
        }
        if (k + 2 < byName.size()) {
            __builtin_prefetch(chipAt_[byName[k + 2].index]);
        }
        chips.push_back(MakeChip(chips_[byName[k].index], netNames));
    }
    return chips;
}

Chip ImportedChips::MakeChip(WorkingChip& chip,
                             const std::vector<const std::u16string*>& netNames) {
    // The missing numbers come after the chip's own pins, in increasing order, as if they were
    // read last: ties in the sort are decided by position.
    if (chip.missingCount > 0) {
        MarkMissingNumbers(chip);
    } else {
        missing_.clear();
    }
    missingStarts_.clear();
    missingNames_.clear();
    keys_.clear();
    for (const WorkingPin& pin : chip.pins) {
        keys_.push_back(pin.Key());
    }
    for (size_t m = 1; m < missing_.size(); ++m) {
        if (missing_[m] != 0) {
            missingStarts_.push_back(missingNames_.size());
            missingNames_.append(DecimalText(static_cast<int64_t>(m)));
            keys_.push_back(PinSortKey{true, static_cast<int32_t>(m)});
        }
    }
    missingStarts_.push_back(missingNames_.size());
    names_.clear();
    for (const WorkingPin& pin : chip.pins) {
        names_.emplace_back(pinNames_.data() + pin.nameStart, pin.nameLength);
    }
    for (size_t k = 0; k + 1 < missingStarts_.size(); ++k) {
        names_.emplace_back(missingNames_.data() + missingStarts_[k],
                            missingStarts_[k + 1] - missingStarts_[k]);
    }
    SelectionSortOrder(names_, keys_, order_);
    Chip made{std::move(chip.name), {}, false};
    made.Pins.reserve(order_.size());
    for (const uint32_t index : order_) {
        const int32_t net = index < chip.pins.size() ? chip.pins[index].net : -1;
        made.Pins.push_back(
            ChipPin{std::u16string(names_[index]),
                    net >= 0 ? *netNames[static_cast<size_t>(net)] : std::u16string()});
    }
    // The working pins are done with: their memory goes back as the table is built.
    chip.pins = {};
    return made;
}

int64_t ImportedChips::MarkMissingNumbers(const WorkingChip& chip) {
    const int32_t highest = chip.completeNumbers ? chip.highest.value_or(0) : 0;
    missing_.assign(static_cast<size_t>(std::max(highest, 1)), 1);
    missing_[0] = 0;
    int64_t count = highest > 1 ? highest - 1 : 0;
    for (const WorkingPin& pin : chip.pins) {
        if (pin.numeric && pin.value >= 1 && pin.value < highest &&
            missing_[static_cast<size_t>(pin.value)] != 0) {
            missing_[static_cast<size_t>(pin.value)] = 0;
            --count;
        }
    }
    return count;
}

}  // namespace kavrel
