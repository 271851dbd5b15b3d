#include "model/name_rules.h"

#include <array>
#include <cstdint>

namespace kavrel {

namespace {

constexpr size_t kMaxQuotedLength = 100;

bool IsAllowed(std::u16string_view name, NameKind kind) {
    return !name.empty() && IsWithinNameLength(name) &&
           !FirstForbiddenCharacter(name, kind, NameUse::Document);
}

// What ForbiddenCharacters gives, known when compiling, so that the bit sets below are too.
constexpr std::u16string_view ForbiddenText(NameKind kind, NameUse use) {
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

// A set of ASCII characters as bits, so that a name is checked with one test per code unit (the
// files check every name of a board).
struct CharacterSet {
    uint64_t bits[2] = {0, 0};
    bool asciiOnly = true;  // false: the set holds other characters, and is searched plainly

    bool Contains(char16_t c) const { return c < 0x80 && (bits[c >> 6] >> (c & 63) & 1) != 0; }
};

constexpr size_t kNameKinds = 3;
constexpr size_t kNameUses = 3;

constexpr std::array<CharacterSet, kNameKinds * kNameUses> MakeForbiddenSets() {
    std::array<CharacterSet, kNameKinds * kNameUses> made{};
    for (size_t u = 0; u < kNameUses; ++u) {
        for (size_t k = 0; k < kNameKinds; ++k) {
            CharacterSet& set = made[u * kNameKinds + k];
            for (const char16_t c :
                 ForbiddenText(static_cast<NameKind>(k), static_cast<NameUse>(u))) {
                if (c >= 0x80) {
                    set.asciiOnly = false;
                } else {
                    set.bits[c >> 6] |= uint64_t{1} << (c & 63);
                }
            }
        }
    }
    return made;
}

constexpr std::array<CharacterSet, kNameKinds* kNameUses> kForbiddenSets = MakeForbiddenSets();

const CharacterSet& ForbiddenSet(NameKind kind, NameUse use) {
    return kForbiddenSets[static_cast<size_t>(use) * kNameKinds + static_cast<size_t>(kind)];
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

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
    return ForbiddenText(kind, use);
}

std::optional<char16_t> FirstForbiddenCharacter(std::u16string_view name, NameKind kind,
                                                NameUse use) {
    const CharacterSet& forbidden = ForbiddenSet(kind, use);
    if (!forbidden.asciiOnly) {
        const size_t found = name.find_first_of(ForbiddenCharacters(kind, use));
        return found == std::u16string_view::npos ? std::nullopt
                                                  : std::optional<char16_t>(name[found]);
    }
    for (const char16_t c : name) {
        if (forbidden.Contains(c)) {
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
