#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/cp932.h"
#include "files/file_error.h"
#include "model/name_rules.h"

namespace kavrel {

// What keeps `name`, a name of `kind`, out of the file `use`, as the end of a sentence that starts
// with 「name」: the first character the name rules forbid there (a CR or LF is named a line
// break), or a character code page 932 cannot hold. Empty when the name survives the file.
// `encoder`: the converter of the walk that checks name after name.
std::u16string NameProblem(std::u16string_view name, NameKind kind, NameUse use,
                           Cp932Encoder& encoder);
// The same with a converter of its own, for a single name.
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
                     std::u16string(label()) + u"「" + shown + u"」" + problem,
                     shown};
}

}  // namespace kavrel
