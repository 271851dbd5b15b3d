#include "files/name_check.h"

#include <variant>

namespace kavrel {

std::u16string NameProblem(std::u16string_view name, NameKind kind, NameUse use,
                           Cp932Encoder& encoder) {
    if (const std::optional<char16_t> forbidden = FirstForbiddenCharacter(name, kind, use)) {
        if (*forbidden == u'\r' || *forbidden == u'\n') {
            return u"に改行が含まれています。";
        }
        return u"に「" + std::u16string(1, *forbidden) + u"」が含まれています。";
    }
    const auto encoded = encoder.Encode(name);  // ASCII names skip the converter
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

}  // namespace kavrel
