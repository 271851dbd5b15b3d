#include "files/netlist_reader.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "files/file_limits.h"
#include "files/file_reading.h"
#include "files/imported_chips.h"
#include "files/name_check.h"
#include "files/name_index.h"
#include "files/read_text.h"
#include "files/text_file_reader.h"
#include "model/blank_trim.h"
#include "model/name_rules.h"

namespace kavrel {

namespace {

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
    // A file of `bytes` bytes names at most one chip per four bytes ("A-1,") and one net per
    // three ("N[]"): the indexes are made about as large as they will grow, within the limits.
    explicit NetlistBuilder(size_t bytes)
        : netIndex_(std::min(bytes / 3, static_cast<size_t>(kMaxNetsInFile))),
          chips_(std::min(bytes / 4, static_cast<size_t>(kMaxChipsInFile))) {}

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
        int32_t known = netIndex_.Find(netName);
        if (known < 0) {
            if (static_cast<int32_t>(netNames_.size()) >= kMaxNetsInFile) {
                return LineError(FileErrorKind::LimitExceeded, nameLine,
                                 u"ネットが" + DecimalText(kMaxNetsInFile) + u"個を超えています。");
            }
            known = static_cast<int32_t>(netNames_.size());
            netNames_.emplace_back(netName);
            netIndex_.Insert(netNames_.back(), known);
        }
        const int32_t net = known;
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
        FileResult<std::vector<Chip>> chips =
            chips_.Finish([this](int32_t net) -> const std::u16string& {
                return netNames_[static_cast<size_t>(net)];
            });
        if (!chips.ok()) {
            return chips.error();
        }
        Document document;
        document.Chips = std::move(chips).value();
        document.Nets.reserve(netNames_.size());
        for (std::u16string& name : netNames_) {
            document.Nets.push_back(Net{std::move(name), false});
        }
        return document;
    }

  private:
    std::optional<FileError> AddPin(std::u16string_view reference, int32_t net, int32_t line) {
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
        // not hold; the rule is asked all the same, so the two stay one. A chip name ends before
        // the first "-", so a reference of ASCII characters that a pin name may hold passes both
        // at once.
        if (!plainPinReference_.Passes(reference) &&
            (FirstForbiddenCharacter(chipName, NameKind::Chip, NameUse::NetlistFile) ||
             FirstForbiddenCharacter(pinName, NameKind::Pin, NameUse::NetlistFile))) {
            return LineError(FileErrorKind::BadSyntax, line,
                             u"部品名かピン名に改行文字（LF）が含まれています。",
                             QuotedInMessage(reference));
        }
        return chips_.AddPin(chipName, pinName, net, line);
    }

    const PlainNameTest plainPinReference_{NameKind::Pin, NameUse::NetlistFile};
    // In file order; a deque, so that the names the index looks at stay in place.
    std::deque<std::u16string> netNames_;
    NameIndex netIndex_;
    ImportedChips chips_;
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
    TextFileReader reader(bytes);
    NetlistBuilder builder(bytes.size());
    JoinedText pending;
    while (pending.AppendLine(reader)) {
        const std::u16string_view text = pending.text();
        const size_t close = text.find(u']', pending.LineStart());
        if (close == std::u16string_view::npos) {
            continue;
        }
        // The rule would carry a second "]" into the next block unseen and lose or garble it.
        if (text.find(u']', close + 1) != std::u16string_view::npos) {
            const size_t lineStart = pending.LineStart();
            return LineError(FileErrorKind::BadSyntax, reader.LineNumber(),
                             SecondCloseMessage(text.substr(lineStart), close - lineStart));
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
