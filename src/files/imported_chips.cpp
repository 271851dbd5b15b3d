#include "files/imported_chips.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "files/file_limits.h"
#include "files/read_text.h"
#include "model/name_rules.h"
#include "model/numeric_text.h"

namespace kavrel {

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
            WorkingChip{std::u16string(name), completeNumbers, {}, {}, std::nullopt, 0, {}});
        index_.Insert(chips_.back().name, found);
    }
    chip = &chips_[static_cast<size_t>(found)];
    return std::nullopt;
}

std::optional<FileError> ImportedChips::AddChip(std::u16string_view name, bool completeNumbers,
                                                int32_t line) {
    WorkingChip* chip = nullptr;
    return Find(name, completeNumbers, line, chip);
}

std::optional<FileError> ImportedChips::AddPin(std::u16string_view chipName,
                                               std::u16string_view pinName,
                                               const std::u16string* net, int32_t line) {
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
    AddPinName(*chip, pinName, net != nullptr && !net->empty() ? net : nullptr, key);
    if (key.numeric && (!chip->highest || key.value > *chip->highest)) {
        chip->highest = key.value;
        chip->highestLine = line;
    }
    return std::nullopt;
}

void ImportedChips::AddPinName(WorkingChip& chip, std::u16string_view name,
                               const std::u16string* net, PinSortKey key) {
    chip.pins.push_back(WorkingPin{static_cast<uint32_t>(pinNames_.size()),
                                   static_cast<uint32_t>(name.size()), net});
    chip.keys.push_back(key);
    pinNames_.append(name);
}

FileResult<std::vector<Chip>> ImportedChips::Finish() {
    // The chip table is ordered by the names' code units.
    std::vector<size_t> order(chips_.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [this](size_t a, size_t b) { return chips_[a].name < chips_[b].name; });
    // Every limit is checked before the pins are added, so nothing large is built first.
    int64_t total = 0;
    for (const size_t index : order) {
        WorkingChip& chip = chips_[index];
        chip.missing = MissingNumbers(chip);
        const int64_t count = static_cast<int64_t>(chip.pins.size()) +
                              std::count(chip.missing.begin(), chip.missing.end(), true);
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
    std::vector<Chip> chips;
    chips.reserve(order.size());
    for (const size_t index : order) {
        chips.push_back(MakeChip(chips_[index]));
    }
    return chips;
}

Chip ImportedChips::MakeChip(WorkingChip& chip) {
    AddMissingPins(chip);
    std::vector<std::u16string_view> names;
    names.reserve(chip.pins.size());
    for (const WorkingPin& pin : chip.pins) {
        names.emplace_back(pinNames_.data() + pin.nameStart, pin.nameLength);
    }
    Chip made{std::move(chip.name), {}, false};
    made.Pins.reserve(chip.pins.size());
    for (const uint32_t index : SelectionSortOrder(names, chip.keys)) {
        ChipPin& pin = made.Pins.emplace_back();
        pin.Name.assign(names[index]);
        if (const std::u16string* net = chip.pins[index].net) {
            pin.NetName.assign(*net);
        }
    }
    // The working pins are done with: the table's memory goes back as it is built.
    chip.pins = {};
    chip.keys = {};
    return made;
}

// Which of the numbers 1..highest-1 no numeric pin of the chip has (none for a chip that does not
// complete its numbers).
std::vector<bool> ImportedChips::MissingNumbers(const WorkingChip& chip) {
    const int32_t highest = chip.completeNumbers ? chip.highest.value_or(0) : 0;
    std::vector<bool> missing(static_cast<size_t>(std::max(highest, 1)), true);
    missing[0] = false;
    for (const PinSortKey& key : chip.keys) {
        if (key.numeric && key.value >= 1 && key.value < highest) {
            missing[static_cast<size_t>(key.value)] = false;
        }
    }
    return missing;
}

void ImportedChips::AddMissingPins(WorkingChip& chip) {
    for (size_t m = 1; m < chip.missing.size(); ++m) {
        if (chip.missing[m]) {
            AddPinName(chip, DecimalText(static_cast<int64_t>(m)), nullptr,
                       PinSortKey{true, static_cast<int32_t>(m)});
        }
    }
}

}  // namespace kavrel
