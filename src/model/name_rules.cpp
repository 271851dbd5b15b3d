#include "model/name_rules.h"

namespace kavrel {

namespace {

bool IsStorable(std::u16string_view name, std::u16string_view forbidden) {
    return !name.empty() && name.find_first_of(forbidden) == std::u16string_view::npos;
}

}  // namespace

bool IsStorableChipName(std::u16string_view name) {
    return IsStorable(name, u"-,\r\n");
}

bool IsStorableNetName(std::u16string_view name) {
    return IsStorable(name, u",[]\r\n");
}

}  // namespace kavrel
