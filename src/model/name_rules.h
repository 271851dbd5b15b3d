#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kavrel {

// The one set of rules for the characters a chip, pin or net name may hold and how long it may
// be. Commands, readers, save and export all ask here; each keeps its own message for a refusal.

enum class NameKind { Chip, Pin, Net };

// Where a name has to survive:
// - Document: what the commands let the user type. A chip name ends at the first "-" of a pin
//   reference; a net name must reach the netlist file whole.
// - ProjectFile: the project file separates names with "," and lines with line breaks.
// - NetlistFile: the netlist and NC pin files use "[", "]" and "," as their syntax, and a pin
//   reference splits at the chip name's first "-".
enum class NameUse { Document, ProjectFile, NetlistFile };

// The characters a name of `kind` may not hold for `use` (CR and LF stand for a line break).
std::u16string_view ForbiddenCharacters(NameKind kind, NameUse use);

// The first character of `name` that `kind` may not hold for `use`, if any.
std::optional<char16_t> FirstForbiddenCharacter(std::u16string_view name, NameKind kind,
                                                NameUse use);

// The longest chip, pin or net name, in UTF-16 code units: far beyond any real board, and small
// enough that no list, message or file step slows down with it.
inline constexpr size_t kMaxNameLength = 1000;

// At most kMaxNameLength code units.
inline bool IsWithinNameLength(std::u16string_view name) {
    return name.size() <= kMaxNameLength;
}

// The text of a name (or any text) quoted in a message: whole up to 100 characters, else its
// first 100 characters and "…", so that a message stays readable and fast to show.
std::u16string QuotedInMessage(std::u16string_view text);

// A chip name the commands accept: not empty, not too long, nothing forbidden in the document.
bool IsStorableChipName(std::u16string_view name);

// A net name the commands accept: not empty, not too long, nothing forbidden in the document.
bool IsStorableNetName(std::u16string_view name);

}  // namespace kavrel
