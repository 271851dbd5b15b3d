#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_error.h"

namespace kavrel {

// What an export format can carry in a name.
struct NameRules {
    std::u16string_view forbidden;  // characters the format cannot carry (besides control ones)
    bool allowEmpty = false;
    bool allowTrailingBackslash = true;  // false where "\" at a line end continues the line
};

// The refusal (NameNotStorable, no path) when `name` cannot be carried: it is empty, holds a
// control character (a line break included), a `forbidden` character, ends with "\" where that
// is not allowed, or holds a lone surrogate (UTF-8, the formats' encoding, cannot hold it). `label`
// is called only then and gives the kind of name, e.g. "部品名" or "部品「U1」のピン名"; `format`
// names the format.
template <typename Label>
std::optional<FileError> CheckExportName(const Label& label, std::u16string_view name,
                                         const NameRules& rules, std::u16string_view format);

// The sentence end for what keeps `name` out of the format, or empty when it can be carried.
std::u16string ExportNameProblem(std::u16string_view name, const NameRules& rules,
                                 std::u16string_view format);

// The UTF-8 bytes of `text`; text whose names passed CheckExportName always encodes, and anything
// else is refused, never replaced. UTF-8 for every format: byte-wise readers never meet a "\" or
// a quote inside a multi-byte character, as they would in code page 932 ("ソ" ends in 0x5C).
FileResult<std::string> EncodeExportText(std::u16string_view text);

// How many bytes `text` takes in UTF-8.
size_t EncodedSize(std::u16string_view text);

template <typename Label>
std::optional<FileError> CheckExportName(const Label& label, std::u16string_view name,
                                         const NameRules& rules, std::u16string_view format) {
    std::u16string problem = ExportNameProblem(name, rules, format);
    if (problem.empty()) {
        return std::nullopt;
    }
    return FileError{FileErrorKind::NameNotStorable,
                     {},
                     0,
                     std::u16string(label()) + u"「" + std::u16string(name) + u"」" + problem,
                     std::u16string(name)};
}

}  // namespace kavrel
