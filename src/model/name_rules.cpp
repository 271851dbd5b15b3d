#include "model/name_rules.h"

#include <cstdint>

namespace kavrel {

namespace {

constexpr size_t kMaxQuotedLength = 100;

bool IsAllowed(std::u16string_view name, NameKind kind) {
    return !name.empty() && IsWithinNameLength(name) &&
           !FirstForbiddenCharacter(name, kind, NameUse::Document);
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

std::u16string_view ForbiddenCharacters(NameKind kind, NameUse use) {
    switch (use) {
        case NameUse::Document:
            switch (kind) {
                case NameKind::Chip:
                    return u"-,\r\n";
                case NameKind::Net:
                    return u",[]\r\n";
                case NameKind::Pin:
                    return u"";  // free text; the files check it when it is written
            }
            break;
        case NameUse::ProjectFile:
            return u",\r\n";
        case NameUse::NetlistFile:
            return kind == NameKind::Chip ? u"-,[]\r\n" : u",[]\r\n";
    }
    return u"";
}

std::optional<char16_t> FirstForbiddenCharacter(std::u16string_view name, NameKind kind,
                                                NameUse use) {
    // Every forbidden character is ASCII: a bit each, one test per code unit of the name (the
    // files check every name of a board this way).
    const std::u16string_view characters = ForbiddenCharacters(kind, use);
    uint64_t forbidden[2] = {0, 0};
    for (const char16_t c : characters) {
        if (c >= 0x80) {  // not so today; the plain search keeps it right if one is added
            const size_t found = name.find_first_of(characters);
            return found == std::u16string_view::npos ? std::nullopt
                                                      : std::optional<char16_t>(name[found]);
        }
        forbidden[c >> 6] |= uint64_t{1} << (c & 63);
    }
    for (const char16_t c : name) {
        if (c < 0x80 && (forbidden[c >> 6] >> (c & 63) & 1) != 0) {
            return c;
        }
    }
    return std::nullopt;
}

bool IsStorableChipName(std::u16string_view name) {
    return IsAllowed(name, NameKind::Chip);
}

bool IsStorableNetName(std::u16string_view name) {
    return IsAllowed(name, NameKind::Net);
}

}  // namespace kavrel
