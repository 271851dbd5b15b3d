#include "files/netlist_reader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "files/file_limits.h"
#include "files/file_reading.h"
#include "files/pin_order.h"
#include "files/read_text.h"
#include "files/text_file_reader.h"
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
};

// The text of the block being read, joined from its lines, with the line on which each part of
// it starts. The starts are kept as pairs of differences in a byte string, a byte or two per
// line, so a block of many short lines costs little beyond its own text.
class JoinedText {
  public:
    // Reads the next line of `reader` onto the end of the text; false after the last line.
    bool AppendLine(TextFileReader& reader) {
        lineStart_ = text_.size();
        if (!reader.AppendNextLine(text_)) {
            return false;
        }
        if (text_.size() > lineStart_) {
            Note(Start{lineStart_, reader.LineNumber()});
        }
        return true;
    }
    // Where the text of the line read last begins.
    size_t LineStart() const { return lineStart_; }
    const std::u16string& text() const { return text_; }

    // Drops the text up to and including `end`; what follows starts the next block on `line`.
    void DropThrough(size_t end, int32_t line) {
        text_.erase(0, end + 1);
        starts_.clear();
        last_ = Start{};
        cursor_ = Start{};
        cursorByte_ = 0;
        if (!text_.empty()) {
            Note(Start{0, line});
        }
    }

    // The line the character at `offset` came from. Calls with growing offsets take constant
    // time each, as the block's pins are read in order.
    int32_t LineAt(size_t offset) const {
        if (offset < cursor_.offset || cursorByte_ == 0) {
            cursor_ = Start{};
            cursorByte_ = 0;
            if (!starts_.empty()) {
                cursor_ = Next(cursorByte_, Start{});  // the first start is at offset 0
            }
        }
        while (cursorByte_ < starts_.size()) {
            size_t byte = cursorByte_;
            const Start next = Next(byte, cursor_);
            if (next.offset > offset) {
                break;
            }
            cursor_ = next;
            cursorByte_ = byte;
        }
        return cursor_.line;
    }

  private:
    struct Start {
        size_t offset = 0;
        int32_t line = 0;
    };

    void Note(Start start) {
        PutNumber(start.offset - last_.offset);
        PutNumber(static_cast<size_t>(start.line - last_.line));
        last_ = start;
    }
    void PutNumber(size_t value) {
        while (value >= 0x80) {
            starts_.push_back(static_cast<char>(0x80 | (value & 0x7F)));
            value >>= 7;
        }
        starts_.push_back(static_cast<char>(value));
    }
    size_t GetNumber(size_t& byte) const {
        size_t value = 0;
        for (int shift = 0;; shift += 7) {
            const auto part = static_cast<unsigned char>(starts_[byte++]);
            value |= static_cast<size_t>(part & 0x7F) << shift;
            if (part < 0x80) {
                return value;
            }
        }
    }
    Start Next(size_t& byte, Start from) const {
        const size_t offset = from.offset + GetNumber(byte);
        const auto line = static_cast<int32_t>(from.line + static_cast<int32_t>(GetNumber(byte)));
        return Start{offset, line};
    }

    std::u16string text_;
    size_t lineStart_ = 0;
    std::string starts_;
    Start last_;
    mutable Start cursor_;
    mutable size_t cursorByte_ = 0;  // the byte after cursor_'s entry in starts_
};

class NetlistBuilder {
  public:
    // One block: the text before its "]", joined from its lines.
    std::optional<FileError> AddBlock(const JoinedText& block, size_t end) {
        const std::u16string_view text = std::u16string_view(block.text()).substr(0, end);
        const size_t open = text.find(u'[');
        if (open == std::u16string_view::npos) {
            return LineError(FileErrorKind::BadSyntax, block.LineAt(end),
                             u"「]」の前に「[」がありません。");
        }
        const std::u16string_view netName = TrimBlanks(text.substr(0, open));
        const int32_t nameLine = block.LineAt(open);
        if (netName.empty()) {
            return LineError(FileErrorKind::BadSyntax, nameLine, u"ネット名がありません。");
        }
        if (auto error = CheckNameLength(netName, nameLine)) {
            return error;
        }
        // The block's syntax keeps "[", "]" and line breaks out of the name; "," remains.
        if (const std::optional<char16_t> forbidden =
                FirstForbiddenCharacter(netName, NameKind::Net, NameUse::NetlistFile)) {
            return LineError(
                FileErrorKind::BadSyntax, nameLine,
                *forbidden == u','
                    ? u"ネット名「" + QuotedInMessage(netName) + u"」に「,」が含まれています。"
                    : std::u16string(u"ネット名に改行文字（LF）が含まれています。"),
                QuotedInMessage(netName));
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
        int64_t total = 0;
        for (const auto& [name, index] : chipIndex_) {
            WorkingChip& chip = chips_[index];
            const int64_t count = static_cast<int64_t>(chip.pins.size()) + MissingCount(chip);
            if (count > kMaxPinsPerChip) {
                return LineError(FileErrorKind::LimitExceeded, chip.highestLine,
                                 u"部品「" + QuotedInMessage(chip.name) +
                                     u"」のピンが、抜けている番号を補うと" +
                                     DecimalText(kMaxPinsPerChip) + u"本を超えます。",
                                 QuotedInMessage(chip.name));
            }
            total += count;
            if (total > kMaxImportedPins) {
                return LineError(
                    FileErrorKind::LimitExceeded, chip.highestLine,
                    u"ピンが全部で" + DecimalText(kMaxImportedPins) + u"本を超えます。",
                    QuotedInMessage(chip.name));
            }
        }
        Document document;
        document.Nets = std::move(nets_);
        document.Chips.reserve(chipIndex_.size());
        for (const auto& [name, index] : chipIndex_) {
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
                             u"「" + QuotedInMessage(reference) +
                                 u"」に「-」がありません（部品名-ピン名の形で書きます）。",
                             QuotedInMessage(reference));
        }
        const std::u16string_view chipName = reference.substr(0, dash);
        const std::u16string_view pinName = reference.substr(dash + 1);
        if (chipName.empty()) {
            return LineError(FileErrorKind::BadSyntax, line,
                             u"「" + QuotedInMessage(reference) + u"」に部品名がありません。",
                             QuotedInMessage(reference));
        }
        for (const std::u16string_view name : {chipName, pinName}) {
            if (auto error = CheckNameLength(name, line)) {
                return error;
            }
        }
        // Lines end at every line break, so the reference's syntax leaves nothing a name could
        // not hold; the rule is asked all the same, so the two stay one.
        if (FirstForbiddenCharacter(chipName, NameKind::Chip, NameUse::NetlistFile) ||
            FirstForbiddenCharacter(pinName, NameKind::Pin, NameUse::NetlistFile)) {
            return LineError(FileErrorKind::BadSyntax, line,
                             u"部品名かピン名に改行文字（LF）が含まれています。",
                             QuotedInMessage(reference));
        }
        PinSortKey key;
        if (const std::optional<double> number = ReadNumber(pinName)) {
            const double rounded = std::nearbyint(*number);  // halves to the even neighbour
            if (rounded < -32768.0 || rounded > 32767.0) {
                return LineError(FileErrorKind::LimitExceeded, line,
                                 u"ピン番号「" + QuotedInMessage(pinName) +
                                     u"」が範囲（-32768～32767）の外です。",
                                 QuotedInMessage(reference));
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
                                 QuotedInMessage(chipName));
            }
            found = chipIndex_.emplace(std::u16string(chipName), chips_.size()).first;
            chips_.push_back(WorkingChip{std::u16string(chipName), {}, {}, std::nullopt, 0});
        }
        WorkingChip& chip = chips_[found->second];
        if (static_cast<int32_t>(chip.pins.size()) >= kMaxPinsPerChip) {
            return LineError(FileErrorKind::LimitExceeded, line,
                             u"部品「" + QuotedInMessage(chip.name) + u"」のピンが" +
                                 DecimalText(kMaxPinsPerChip) + u"本を超えています。",
                             QuotedInMessage(chip.name));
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

    static int64_t MissingCount(const WorkingChip& chip) {
        const std::vector<bool> missing = MissingNumbers(chip);
        return std::count(missing.begin(), missing.end(), true);
    }

    static void AddMissingPins(WorkingChip& chip) {
        const std::vector<bool> missing = MissingNumbers(chip);
        for (size_t m = 1; m < missing.size(); ++m) {
            if (missing[m]) {
                chip.pins.push_back(ChipPin{DecimalText(static_cast<int64_t>(m)), {}});
                chip.keys.push_back(PinSortKey{true, static_cast<int32_t>(m)});
            }
        }
    }

    std::vector<Net> nets_;
    std::unordered_set<std::u16string> netNames_;
    std::vector<WorkingChip> chips_;
    // Ordered by code units, as the chip table is; transparent so a view can be looked up.
    std::map<std::u16string, size_t, std::less<>> chipIndex_;
    int64_t pinTotal_ = 0;
};

}  // namespace

FileResult<Document> ParseNetlist(std::string_view bytes) {
    TextFileReader reader(bytes);
    NetlistBuilder builder;
    JoinedText pending;
    while (pending.AppendLine(reader)) {
        const std::u16string_view text = pending.text();
        const size_t close = text.find(u']', pending.LineStart());
        if (close == std::u16string_view::npos) {
            continue;
        }
        // The rule would carry a second "]" into the next block unseen and lose or garble it.
        if (text.find(u']', close + 1) != std::u16string_view::npos) {
            return LineError(FileErrorKind::BadSyntax, reader.LineNumber(),
                             u"1行に「]」が2つ以上あります（1行に1つのネットまでです）。");
        }
        if (auto error = builder.AddBlock(pending, close)) {
            return *error;
        }
        pending.DropThrough(close, reader.LineNumber());
    }
    if (reader.error()) {
        return *reader.error();
    }
    // Text after the last "]" is not a complete block and is dropped.
    return builder.Finish();
}

FileResult<Document> ReadNetlistFile(std::u16string_view path, FileSystemCalls& calls) {
    return ReadDocumentFile(path, calls, ParseNetlist);
}

}  // namespace kavrel
