#include "model/name_rules.h"

namespace kavrel {

namespace {

constexpr size_t kMaxQuotedLength = 100;

bool IsStorable(std::u16string_view name, std::u16string_view forbidden) {
    return !name.empty() && IsWithinNameLength(name) &&
           name.find_first_of(forbidden) == std::u16string_view::npos;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

bool IsWithinNameLength(std::u16string_view name) {
    return name.size() <= kMaxNameLength;
}

std::u16string QuotedInMessage(std::u16string_view text) {
    // Characters, not code units: a pair of surrogates counts once and is never split.
    size_t end = 0;
    for (size_t count = 0; end < text.size() && count < kMaxQuotedLength; ++count) {
        end += IsHighSurrogate(text[end]) && end + 1 < text.size() ? 2 : 1;
    }
    if (end >= text.size()) {
        return std::u16string(text);
    }
    return std::u16string(text.substr(0, end)) + u"…";
}

bool IsStorableChipName(std::u16string_view name) {
    return IsStorable(name, u"-,\r\n");
}

bool IsStorableNetName(std::u16string_view name) {
    return IsStorable(name, u",[]\r\n");
}

}  // namespace kavrel
