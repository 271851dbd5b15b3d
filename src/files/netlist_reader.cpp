#include "files/netlist_reader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "files/file_limits.h"
#include "files/file_reading.h"
#include "files/pin_order.h"
#include "files/read_text.h"
#include "files/text_lines.h"
#include "model/blank_trim.h"
#include "model/name_rules.h"
#include "model/numeric_text.h"

namespace kavrel {

namespace {

struct WorkingChip {
    std::u16string name;
    std::vector<ChipPin> pins;
    std::vector<PinSortKey> keys;
    std::optional<int32_t> highest;  // highest numeric pin value
    int32_t highestLine = 0;         // where that pin was read, for messages
    std::vector<bool> missing;       // MissingNumbers, worked out once at the end
};

// Text joined from several lines, remembering where each line's part starts.
class JoinedText {
  public:
    void Append(std::u16string_view part, int32_t line) {
        starts_.emplace_back(text_.size(), line);
        text_ += part;
    }
    void Reset() {
        text_.clear();
        starts_.clear();
    }
    const std::u16string& text() const { return text_; }

    // The line the character at `offset` came from (the last line for the end of the text).
    int32_t LineAt(size_t offset) const {
        auto it = std::upper_bound(starts_.begin(), starts_.end(), offset,
                                   [](size_t value, const std::pair<size_t, int32_t>& start) {
                                       return value < start.first;
                                   });
        if (it == starts_.begin()) {
            return starts_.empty() ? 0 : starts_.front().second;
        }
        return std::prev(it)->second;
    }
    int32_t LastLine() const { return starts_.empty() ? 0 : starts_.back().second; }

  private:
    std::u16string text_;
    std::vector<std::pair<size_t, int32_t>> starts_;
};

class NetlistBuilder {
  public:
    // One block: the text before its "]", joined from its lines.
    std::optional<FileError> AddBlock(const JoinedText& block) {
        const std::u16string_view text = block.text();
        const size_t open = text.find(u'[');
        if (open == std::u16string_view::npos) {
            return LineError(FileErrorKind::BadSyntax, block.LastLine(),
                             u"「]」の前に「[」がありません。");
        }
        const std::u16string_view netName = TrimBlanks(text.substr(0, open));
        const int32_t nameLine = block.LineAt(open);
        if (netName.empty()) {
            return LineError(FileErrorKind::BadSyntax, nameLine, u"ネット名がありません。");
        }
        // The block's syntax keeps "[", "]" and CR out of the name; "," and LF remain.
        if (const std::optional<char16_t> forbidden =
                FirstForbiddenCharacter(netName, NameKind::Net, NameUse::NetlistFile)) {
            return LineError(
                FileErrorKind::BadSyntax, nameLine,
                *forbidden == u','
                    ? u"ネット名「" + std::u16string(netName) + u"」に「,」が含まれています。"
                    : std::u16string(u"ネット名に改行文字（LF）が含まれています。"),
                std::u16string(netName));
        }
        if (const size_t second = text.find(u'[', open + 1); second != std::u16string_view::npos) {
            return LineError(FileErrorKind::BadSyntax, block.LineAt(second),
                             u"「[」が2つあります（「]」が抜けていませんか）。");
        }
        const std::u16string net(netName);
        if (netNames_.insert(net).second) {
            if (static_cast<int32_t>(nets_.size()) >= kMaxNetsInFile) {
                return LineError(FileErrorKind::LimitExceeded, nameLine,
                                 u"ネットが" + DecimalText(kMaxNetsInFile) + u"個を超えています。");
            }
            nets_.push_back(Net{net, false});
        }
        size_t start = open + 1;
        for (;;) {
            size_t comma = text.find(u',', start);
            const bool last = comma == std::u16string_view::npos;
            if (last) {
                comma = text.size();
            }
            const std::u16string_view item = text.substr(start, comma - start);
            const size_t blanks = std::min(item.find_first_not_of(u' '), item.size());
            if (auto error = AddPin(TrimBlanks(item), net, block.LineAt(start + blanks))) {
                return error;
            }
            if (last) {
                break;
            }
            start = comma + 1;
        }
        return std::nullopt;
    }

    FileResult<Document> Finish() {
        // Every limit is checked before the pins are added, so nothing large is built first.
        // The chip table is ordered by the names' code units.
        std::vector<size_t> order(chips_.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::sort(order.begin(), order.end(),
                  [this](size_t a, size_t b) { return chips_[a].name < chips_[b].name; });
        int64_t total = 0;
        for (const size_t index : order) {
            WorkingChip& chip = chips_[index];
            chip.missing = MissingNumbers(chip);
            const int64_t count = static_cast<int64_t>(chip.pins.size()) +
                                  std::count(chip.missing.begin(), chip.missing.end(), true);
            if (count > kMaxPinsPerChip) {
                return LineError(FileErrorKind::LimitExceeded, chip.highestLine,
                                 u"部品「" + chip.name + u"」のピンが、抜けている番号を補うと" +
                                     DecimalText(kMaxPinsPerChip) + u"本を超えます。",
                                 chip.name);
            }
            total += count;
            if (total > kMaxImportedPins) {
                return LineError(
                    FileErrorKind::LimitExceeded, chip.highestLine,
                    u"ピンが全部で" + DecimalText(kMaxImportedPins) + u"本を超えます。", chip.name);
            }
        }
        Document document;
        document.Nets = std::move(nets_);
        document.Chips.reserve(order.size());
        for (const size_t index : order) {
            WorkingChip& chip = chips_[index];
            AddMissingPins(chip);
            SelectionSortPins(chip.pins, chip.keys);
            document.Chips.push_back(Chip{std::move(chip.name), std::move(chip.pins), false});
        }
        return document;
    }

  private:
    std::optional<FileError> AddPin(std::u16string_view reference, const std::u16string& net,
                                    int32_t line) {
        if (reference.empty()) {
            return LineError(FileErrorKind::BadSyntax, line,
                             u"空の項目があります（「,」の重なりか、空の「[]」）。");
        }
        const size_t dash = reference.find(u'-');
        if (dash == std::u16string_view::npos) {
            return LineError(FileErrorKind::BadSyntax, line,
                             u"「" + std::u16string(reference) +
                                 u"」に「-」がありません（部品名-ピン名の形で書きます）。",
                             std::u16string(reference));
        }
        const std::u16string_view chipName = reference.substr(0, dash);
        const std::u16string_view pinName = reference.substr(dash + 1);
        if (chipName.empty()) {
            return LineError(FileErrorKind::BadSyntax, line,
                             u"「" + std::u16string(reference) + u"」に部品名がありません。",
                             std::u16string(reference));
        }
        // The reference's syntax leaves only a line feed that a name could hold.
        if (FirstForbiddenCharacter(chipName, NameKind::Chip, NameUse::NetlistFile) ||
            FirstForbiddenCharacter(pinName, NameKind::Pin, NameUse::NetlistFile)) {
            return LineError(FileErrorKind::BadSyntax, line,
                             u"部品名かピン名に改行文字（LF）が含まれています。",
                             std::u16string(reference));
        }
        PinSortKey key;
        if (const std::optional<double> number = ReadNumber(pinName)) {
            const double rounded = std::nearbyint(*number);  // halves to the even neighbour
            if (rounded < -32768.0 || rounded > 32767.0) {
                return LineError(FileErrorKind::LimitExceeded, line,
                                 u"ピン番号「" + std::u16string(pinName) +
                                     u"」が範囲（-32768～32767）の外です。",
                                 std::u16string(reference));
            }
            key = PinSortKey{true, static_cast<int32_t>(rounded)};
        }
        if (++pinTotal_ > kMaxImportedPins) {
            return LineError(FileErrorKind::LimitExceeded, line,
                             u"ピンが全部で" + DecimalText(kMaxImportedPins) + u"本を超えます。");
        }

        auto found = chipIndex_.find(chipName);
        if (found == chipIndex_.end()) {
            if (static_cast<int32_t>(chips_.size()) >= kMaxChipsInFile) {
                return LineError(FileErrorKind::LimitExceeded, line,
                                 u"部品が" + DecimalText(kMaxChipsInFile) + u"個を超えています。",
                                 std::u16string(chipName));
            }
            found = chipIndex_.emplace(std::u16string(chipName), chips_.size()).first;
            chips_.push_back(WorkingChip{std::u16string(chipName), {}, {}, std::nullopt, 0, {}});
        }
        WorkingChip& chip = chips_[found->second];
        if (static_cast<int32_t>(chip.pins.size()) >= kMaxPinsPerChip) {
            return LineError(FileErrorKind::LimitExceeded, line,
                             u"部品「" + chip.name + u"」のピンが" + DecimalText(kMaxPinsPerChip) +
                                 u"本を超えています。",
                             chip.name);
        }
        chip.pins.push_back(ChipPin{std::u16string(pinName), net});
        chip.keys.push_back(key);
        if (key.numeric && (!chip.highest || key.value > *chip.highest)) {
            chip.highest = key.value;
            chip.highestLine = line;
        }
        return std::nullopt;
    }

    // Which of the numbers 1..highest-1 no numeric pin of the chip has.
    static std::vector<bool> MissingNumbers(const WorkingChip& chip) {
        const int32_t highest = chip.highest.value_or(0);
        std::vector<bool> missing(static_cast<size_t>(std::max(highest, 1)), true);
        missing[0] = false;
        for (const PinSortKey& key : chip.keys) {
            if (key.numeric && key.value >= 1 && key.value < highest) {
                missing[static_cast<size_t>(key.value)] = false;
            }
        }
        return missing;
    }

    static void AddMissingPins(WorkingChip& chip) {
        for (size_t m = 1; m < chip.missing.size(); ++m) {
            if (chip.missing[m]) {
                chip.pins.push_back(ChipPin{DecimalText(static_cast<int64_t>(m)), {}});
                chip.keys.push_back(PinSortKey{true, static_cast<int32_t>(m)});
            }
        }
    }

    std::vector<Net> nets_;
    std::unordered_set<std::u16string> netNames_;
    std::vector<WorkingChip> chips_;
    // Transparent, so that the name in the text is looked up without a copy.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view name) const {
            return std::hash<std::u16string_view>{}(name);
        }
    };
    std::unordered_map<std::u16string, size_t, NameHash, std::equal_to<>> chipIndex_;
    int64_t pinTotal_ = 0;
};

// The message for a line with a second "]" after the one at `close`. Two nets on one line
// show as a net name and "[" between the two; anything else (no "[" between them, a "[" with no
// name before it, or two "[" before the first "]") is likely a bracket inside a name.
std::u16string SecondCloseMessage(std::u16string_view line, size_t close) {
    const size_t second = line.find(u']', close + 1);
    const std::u16string_view between = line.substr(close + 1, second - close - 1);
    const size_t open = between.find(u'[');
    const bool nameBeforeOpen =
        open != std::u16string_view::npos &&
        between.substr(0, open).find_first_not_of(u" \t") != std::u16string_view::npos;
    const std::u16string_view first = line.substr(0, close);
    const bool twoOpens = first.find(u'[') != first.rfind(u'[');
    if (nameBeforeOpen && !twoOpens) {
        return u"1行に「]」が2つ以上あります（1行に1つのネットまでです）。";
    }
    return u"1行に「]」が2つ以上あります（名前に「[」か「]」が入っていませんか。"
           u"ネット名、部品名、ピン名には使えません）。";
}

}  // namespace

FileResult<Document> ParseNetlist(std::string_view bytes) {
    FileResult<std::u16string> text = DecodeFileText(bytes);
    if (!text.ok()) {
        return text.error();
    }
    const TextLines lines = SplitLines(text.value());
    NetlistBuilder builder;
    JoinedText pending;
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        const std::u16string_view line = lines.lines[i];
        const auto lineNumber = static_cast<int32_t>(i + 1);
        const size_t close = line.find(u']');
        if (close == std::u16string_view::npos) {
            pending.Append(line, lineNumber);
            continue;
        }
        // The rule would carry a second "]" into the next block unseen and lose or garble it.
        if (line.find(u']', close + 1) != std::u16string_view::npos) {
            return LineError(FileErrorKind::BadSyntax, lineNumber, SecondCloseMessage(line, close));
        }
        pending.Append(line.substr(0, close), lineNumber);
        if (auto error = builder.AddBlock(pending)) {
            return *error;
        }
        pending.Reset();
        pending.Append(line.substr(close + 1), lineNumber);
    }
    // Text after the last "]" is not a complete block and is dropped.
    return builder.Finish();
}

FileResult<Document> ReadNetlistFile(std::u16string_view path, FileSystemCalls& calls) {
    return ReadDocumentFile(path, calls, ParseNetlist);
}

}  // namespace kavrel
