#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/cp932.h"
#include "files/file_error.h"
#include "files/name_index.h"
#include "model/name_rules.h"
#include "model/unicode.h"

namespace kavrel {

// What keeps `name`, a name of `kind`, out of the file `use`, as the end of a sentence that starts
// with 「name」: the first character the name rules forbid there (a CR or LF is named a line
// break), or a character code page 932 cannot hold. Empty when the name survives the file.
// `encoder`: the converter of the walk that checks name after name.
std::u16string NameProblem(std::u16string_view name, NameKind kind, NameUse use,
                           Cp932Encoder& encoder);
std::u16string NameProblem(std::u16string_view name, NameKind kind, NameUse use);

// The end of such a sentence for a character of `text` that code page 932 cannot hold.
std::u16string UnencodableProblem(std::u16string_view text, const Cp932Unencodable& bad);

// A NameNotStorable error "<label>「<shown>」<problem>" when `checked` (the name as the file would
// hold it) does not survive; `label` is called only then, so checking stays cheap.
template <typename Label>
std::optional<FileError> CheckName(const Label& label, std::u16string_view checked,
                                   const std::u16string& shown, NameKind kind, NameUse use,
                                   Cp932Encoder& encoder) {
    std::u16string problem = NameProblem(checked, kind, use, encoder);
    if (problem.empty()) {
        return std::nullopt;
    }
    return FileError{FileErrorKind::NameNotStorable,
                     {},
                     0,
                     std::u16string(label()) + u"「" + QuotedInMessage(shown) + u"」" + problem,
                     shown};
}

// The quick test of a walk over many names of one kind for one file: a name of ASCII characters
// that `kind` may hold in `use` passes, and needs no CheckName (a name that does not pass may
// still be fine: CheckName decides).
class PlainNameTest {
  public:
    PlainNameTest(NameKind kind, NameUse use);

    bool Passes(std::u16string_view name) const {
        for (const char16_t c : name) {
            if (c >= 0x80 || (failing_[c >> 6] >> (c & 63) & 1) != 0) {
                return false;
            }
        }
        return true;
    }

  private:
    uint64_t failing_[2] = {0, 0};  // the ASCII characters that are forbidden
};

// The names of one kind (nets, chips) as a file gives them back, to find two that the file would
// make one: the same text once trimmed where the file's reader trims, and once code page 932 has
// mapped its look-alikes (U+301C and U+FF5E are both written as 81 60).
class ReadBackNames {
  public:
    // Room for `expected` names, so that a walk over a table adds them without regrowing.
    explicit ReadBackNames(size_t expected = 0) : index_(expected) { originals_.reserve(expected); }

    // Notes `original`, held by the file as `written` (a view kept until the walk ends). Returns
    // an earlier name, different from `original`, that reads back as the same text; null when
    // there is none.
    const std::u16string* Add(std::u16string_view written, const std::u16string& original);

  private:
    NameIndex index_;  // read-back text -> its first name
    std::vector<const std::u16string*> originals_;
    // The read-back texts that differ from the written ones (ASCII reads back as it is written);
    // a deque, so that the texts the index looks at stay in place.
    std::deque<std::u16string> readBacks_;
    Cp932ReadBackConverter converter_;
};

// The NameNotStorable error "<label>「first」と「second」は、…同じ名前になるため保存できません。",
// naming why: the blanks at their ends, or the code page.
FileError MergedNamesError(std::u16string_view label, const std::u16string& first,
                           const std::u16string& second);

// A NameNotStorable error when the file's bytes would be read back as UTF-8 (valid UTF-8 with
// multi-byte sequences, as a run of certain half-width katakana and kanji can be): the names
// would change. It names the first piece of `text` between `separators` that is not ASCII.
std::optional<FileError> CheckNotReadAsUtf8(std::string_view bytes, std::u16string_view text,
                                            std::u16string_view separators);

}  // namespace kavrel
