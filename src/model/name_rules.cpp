#include "model/name_rules.h"

namespace kavrel {

namespace {

bool IsAllowed(std::u16string_view name, NameKind kind) {
    return !name.empty() && !FirstForbiddenCharacter(name, kind, NameUse::Document);
}

}  // namespace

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
    const size_t found = name.find_first_of(ForbiddenCharacters(kind, use));
    if (found == std::u16string_view::npos) {
        return std::nullopt;
    }
    return name[found];
}

bool IsStorableChipName(std::u16string_view name) {
    return IsAllowed(name, NameKind::Chip);
}

bool IsStorableNetName(std::u16string_view name) {
    return IsAllowed(name, NameKind::Net);
}

}  // namespace kavrel
