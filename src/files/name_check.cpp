/*
 * Checks whether names survive being written to a code page 932 file and read back, and builds the
 * Japanese message tails and FileErrors that report the ones that don't. NameProblem tests the
 * name rules first, then encodes through a caller's Cp932Encoder, which a walk reuses from name to
 * name. PlainNameTest keeps a 128-bit mask of forbidden ASCII characters for a cheap pre-check.
 * ReadBackNames looks up each name's read-back text in a NameIndex to catch two different names
 * that the file would merge, which MergedNamesError then reports.
 */
#include "files/name_check.h"

#include <algorithm>
#include <variant>

#include "files/utf8_text.h"
#include "model/blank_trim.h"
#include "model/name_rules.h"

namespace kavrel {

std::u16string NameProblem(std::u16string_view name, NameKind kind, NameUse use,
                           Cp932Encoder& encoder) {
    // The rules are asked before the encoder, so a CR or LF is reported as a line break rather
    // than as an unencodable character.
    if (const std::optional<char16_t> forbidden = FirstForbiddenCharacter(name, kind, use)) {
        if (*forbidden == u'\r' || *forbidden == u'\n') {
            return u"に改行が含まれています。";
        }
        return u"に「" + std::u16string(1, *forbidden) + u"」が含まれています。";
    }
    // ASCII names skip the converter.
    if (IsAsciiText(name)) {
        return {};
    }
    const auto encoded = encoder.Encode(name);
    if (const auto* bad = std::get_if<Cp932Unencodable>(&encoded)) {
        return UnencodableProblem(name, *bad);
    }
    return {};
}

std::u16string NameProblem(std::u16string_view name, NameKind kind, NameUse use) {
    Cp932Encoder encoder;
    return NameProblem(name, kind, use, encoder);
}

std::u16string UnencodableProblem(std::u16string_view text, const Cp932Unencodable& bad) {
    // A character outside the basic plane is shown whole, both halves of its surrogate pair.
    const size_t length = bad.character >= 0x10000 && bad.offset + 1 < text.size() ? 2 : 1;
    return u"の文字「" + std::u16string(text.substr(bad.offset, length)) + u"」（" +
           CodePointText(bad.character) + u"）はファイルに保存できません。";
}

PlainNameTest::PlainNameTest(NameKind kind, NameUse use) {
    for (const char16_t c : ForbiddenCharacters(kind, use)) {
        if (c < 0x80) {
            // c >> 6 picks the word and c & 63 the bit: character 0x5B lands in word 1, bit 27.
            failing_[c >> 6] |= uint64_t{1} << (c & 63);
        }  // any other character fails the test anyway
    }
}

const std::u16string* ReadBackNames::Add(std::u16string_view written,
                                         const std::u16string& original) {
    std::u16string_view readBack = written;
    if (!IsAsciiText(written)) {
        readBacks_.push_back(converter_.ReadBack(written));
        // The view points into the deque's element, which later push_backs leave in place, so the
        // index may keep it.
        readBack = readBacks_.back();
    }
    // The number offered is the slot originals_ is about to fill; on a duplicate, `first` is the
    // earlier name's number.
    const auto [first, added] = index_.Insert(readBack, static_cast<int32_t>(originals_.size()));
    if (added) {
        originals_.push_back(&original);
        return nullptr;
    }
    const std::u16string* twin = originals_[static_cast<size_t>(first)];
    // The same text added twice, such as one net named in two blocks, is not a merge.
    return *twin != original ? twin : nullptr;
}

FileError MergedNamesError(std::u16string_view label, const std::u16string& first,
                           const std::u16string& second) {
    // Names that match once trimmed are blamed on the blanks; any other match is put down to the
    // code page.
    const std::u16string_view why = TrimBlanks(first) == TrimBlanks(second)
                                        ? u"前後の空白を除くと"
                                        : u"ファイルの文字コード（コードページ932）では";
    return FileError{FileErrorKind::NameNotStorable,
                     {},
                     0,
                     std::u16string(label) + u"「" + QuotedInMessage(first) + u"」と「" +
                         QuotedInMessage(second) + u"」は、" + std::u16string(why) +
                         u"同じ名前になるため保存できません。",
                     second};
}

std::optional<FileError> CheckNotReadAsUtf8(std::string_view bytes, std::u16string_view text,
                                            std::u16string_view separators) {
    const Utf8Check utf8 = CheckUtf8(bytes);
    // Invalid UTF-8 is not read as UTF-8, and pure ASCII reads back the same either way.
    if (utf8.firstInvalid || !utf8.hasMultiByte) {
        return std::nullopt;
    }
    const auto nonAscii =
        std::find_if(text.begin(), text.end(), [](char16_t c) { return c >= 0x80; });
    const size_t at = static_cast<size_t>(nonAscii - text.begin());
    const size_t before = text.find_last_of(separators, at);
    const size_t start = before == std::u16string_view::npos ? 0 : before + 1;
    // For text u"A,ｱｲ,B" with separator u",": at=2, before=1, start=2, end=4, so the piece is
    // "ｱｲ".
    const size_t end = std::min(text.find_first_of(separators, at), text.size());
    const std::u16string piece(text.substr(start, end - start));
    return FileError{FileErrorKind::NameNotStorable,
                     {},
                     0,
                     u"「" + QuotedInMessage(piece) +
                         u"」などの文字が、ファイルを開くときにUTF-8の文字と見なされて変わって"
                         u"しまうため保存できません。",
                     piece};
}

}  // namespace kavrel
