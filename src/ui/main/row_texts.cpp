/*
 * Builds and checks the fixed-column texts of the main window's list rows: the all-chips and
 * all-nets rows, chip rows, chip-pin rows, net rows and net-pin rows. The builders pad names with
 * AppendPaddedRight and write counts with RightAligned. ChipRowShowsName, ChipPinRowShowsReference
 * and ChipPinRowReads read the same layouts back without building any text, so a row can be
 * matched to its chip or pin in place. ReferenceColumnParts is shared by the writer and the
 * checkers of chip-pin rows, so the 16-unit reference column is cut the same way in each. The
 * Assign writers and RefillPinRows write into the storage a row string already has.
 */
#include "ui/main/row_texts.h"

#include <algorithm>
#include <array>

#include "model/blank_trim.h"
#include "model/numeric_text.h"
#include "model/text_columns.h"
#include "ui/main/row_lookup.h"

namespace kavrel {

namespace {

// Widths are in UTF-16 code units. The 4 of kChipCountWidth is also the shortest field
// IsCountField accepts.
constexpr int32_t kChipNameWidth = 12;
constexpr int32_t kChipCountWidth = 4;
constexpr int32_t kAllChipsConnectedWidth = 5;
constexpr int32_t kPinReferenceWidth = 16;
constexpr int32_t kNetNameWidth = 14;
constexpr int32_t kNetCountWidth = 4;
constexpr int32_t kAllNetsCountWidth = 5;

constexpr std::u16string_view kAllChipsLabel = u"全ての部品 ";
constexpr std::u16string_view kAllNetsLabel = u"全てのネット ";
constexpr std::u16string_view kUnconnectedMark = u"(未選択)";

// PaddedRight appended to `text`.
void AppendPaddedRight(std::u16string& text, std::u16string_view name, int32_t width) {
    text += name;
    // A name as long as its column or longer is appended whole and never cut, so it shifts the
    // columns after it. For example, a 15-unit name at width 12 gets no blanks.
    if (name.size() < static_cast<size_t>(width)) {
        text.append(static_cast<size_t>(width) - name.size(), u' ');
    }
}

// A count field as RightAligned writes a count: blanks then digits, at least 4 long, and no
// blanks when longer than 4.
bool IsCountField(std::u16string_view field) {
    // digitsFrom stops at the first non-blank, which must be the first digit.
    size_t digitsFrom = 0;
    while (digitsFrom < field.size() && field[digitsFrom] == u' ') {
        ++digitsFrom;
    }
    // This rejects a field that is all blanks, one shorter than 4, and one longer than 4 with
    // leading blanks. So "  12" and "12345" pass, while " 12345" and "12" fail.
    if (digitsFrom == field.size() || field.size() < static_cast<size_t>(kChipCountWidth) ||
        (field.size() > static_cast<size_t>(kChipCountWidth) && digitsFrom > 0)) {
        return false;
    }
    for (size_t i = digitsFrom; i < field.size(); ++i) {
        if (!IsAsciiDigit(field[i])) {
            return false;
        }
    }
    return true;
}

// The pin reference's three parts as the chip-pin rows' reference column shows them: cut where
// the column ends; blanks fill the rest of it.
std::array<std::u16string_view, 3> ReferenceColumnParts(const Chip& chip, const ChipPin& pin) {
    std::array<std::u16string_view, 3> parts{chip.Name, u"-", pin.Name};
    // room shrinks part by part, so whatever passes 16 is cut. For example, a 15-unit chip name
    // keeps all 15, "-" takes the 16th unit, and the pin name becomes empty.
    size_t room = kPinReferenceWidth;
    for (std::u16string_view& part : parts) {
        part = part.substr(0, room);
        room -= part.size();
    }
    return parts;
}

}  // namespace

// The connected count here is 5 wide, unlike the 4 of a chip row, and the label comes before it.
std::u16string AllChipsRowText(int32_t connectedPins, int32_t totalPins) {
    std::u16string text(kAllChipsLabel);
    text += RightAligned(connectedPins, kAllChipsConnectedWidth);
    text += u'/';
    text += RightAligned(totalPins, kChipCountWidth);
    return text;
}

std::u16string AllChipsRowText(const PinCounts& counts) {
    return AllChipsRowText(counts.Connected(), counts.Total());
}

std::u16string ChipRowText(const Chip& chip, int32_t connectedPins) {
    // Built in one buffer: a board lists thousands of these rows at once.
    std::u16string text;
    // The reserve counts each count as 4 wide. A count of 10000 or more makes the text longer than
    // this, and the string may grow again.
    text.reserve(std::max(chip.Name.size(), static_cast<size_t>(kChipNameWidth)) +
                 2 * kChipCountWidth + 1);
    AppendPaddedRight(text, chip.Name, kChipNameWidth);
    text += RightAligned(connectedPins, kChipCountWidth);
    text += u'/';
    text += RightAligned(chip.PinCount(), kChipCountWidth);
    return text;
}

ListRow ChipRow(const Document& document, int32_t chipPosition, const PinCounts& counts) {
    // The item data is the chip position. The lookup code reads it back and checks it against the
    // name in the text.
    return ListRow(ChipRowText(document.ChipAt(chipPosition), counts.ConnectedOnChip(chipPosition)),
                   chipPosition);
}

bool ChipRowShowsName(std::u16string_view rowText, std::u16string_view chipName) {
    // The name padded to its column, compared in place: every chip row is checked this way.
    const size_t namePart = std::max(chipName.size(), static_cast<size_t>(kChipNameWidth));
    // The row must be long enough, must start with the exact name, and must hold only blanks up to
    // column 12. For "C1", the row must begin "C1" and ten blanks, so a "C10" row does not match
    // "C1".
    if (rowText.size() < namePart || rowText.substr(0, chipName.size()) != chipName ||
        rowText.substr(chipName.size(), namePart - chipName.size()).find_first_not_of(u' ') !=
            std::u16string_view::npos) {
        return false;
    }
    // After the name column the row must be exactly count, "/", count. The first "/" splits the
    // two fields, and any other text in either field fails IsCountField.
    const std::u16string_view counts = rowText.substr(namePart);
    const size_t slash = counts.find(u'/');
    return slash != std::u16string_view::npos && IsCountField(counts.substr(0, slash)) &&
           IsCountField(counts.substr(slash + 1));
}

void AssignPinReference(std::u16string& text, const Chip& chip, const ChipPin& pin) {
    // assign reuses the storage `text` already has when it has room, which is what lets refilled
    // rows avoid new allocations.
    text.assign(chip.Name);
    text += u'-';
    text += pin.Name;
}

std::u16string PinReference(const Chip& chip, const ChipPin& pin) {
    std::u16string text;
    text.reserve(chip.Name.size() + 1 + pin.Name.size());
    AssignPinReference(text, chip, pin);
    return text;
}

bool ChipPinRowShowsReference(std::u16string_view rowText, const Chip& chip, const ChipPin& pin) {
    constexpr size_t width = kPinReferenceWidth;
    // The reference column is always blank-filled to 16, so a shorter text cannot hold it, even
    // for a short reference.
    if (rowText.size() < width) {
        return false;
    }
    size_t at = 0;
    // The text is compared with the same cut parts the writer used, so a reference longer than 16
    // matches its cut form.
    for (const std::u16string_view part : ReferenceColumnParts(chip, pin)) {
        if (rowText.substr(at, part.size()) != part) {
            return false;
        }
        at += part.size();
    }
    // The rest of the column up to 16 must be blanks. The net that follows is not looked at.
    return rowText.substr(at, width - at).find_first_not_of(u' ') == std::u16string_view::npos;
}

bool ChipPinRowReads(std::u16string_view rowText, const Chip& chip, const ChipPin& pin) {
    const std::u16string_view net =
        pin.NetName.empty() ? kUnconnectedMark : std::u16string_view(pin.NetName);
    constexpr size_t width = kPinReferenceWidth;
    // The length is tested first: a text that is not 16 + 1 + the net's length cannot be the row,
    // so most mismatches need no compare. For example, pin U2003-2 on GND must give a row 20 long.
    return rowText.size() == width + 1 + net.size() && rowText[width] == u' ' &&
           rowText.substr(width + 1) == net && ChipPinRowShowsReference(rowText, chip, pin);
}

void AssignChipPinRowText(std::u16string& text, const Chip& chip, const ChipPin& pin) {
    // Made at its final length, blanks first, and the parts copied into place: one allocation at
    // most (none when `text` has the room), and a few short copies.
    const std::u16string_view net =
        pin.NetName.empty() ? kUnconnectedMark : std::u16string_view(pin.NetName);
    constexpr size_t width = kPinReferenceWidth;
    // Filling with blanks sets the final length and pads the reference column at once. The parts
    // then overwrite the start, and the net goes at index 17, after the single blank at 16.
    text.assign(width + 1 + net.size(), u' ');
    size_t at = 0;
    for (const std::u16string_view part : ReferenceColumnParts(chip, pin)) {
        std::copy_n(part.data(), part.size(), text.data() + at);
        at += part.size();
    }
    std::copy_n(net.data(), net.size(), text.data() + width + 1);
}

std::u16string ChipPinRowText(const Chip& chip, const ChipPin& pin) {
    std::u16string text;
    AssignChipPinRowText(text, chip, pin);
    return text;
}

ListRow ChipPinRow(const Document& document, int32_t chipPosition, int32_t pinPosition) {
    const Chip& chip = document.ChipAt(chipPosition);
    // pinPosition is 1-based. at() throws std::out_of_range for a position past the chip's pins,
    // and also for 0, which becomes a huge index when cast.
    const ChipPin& pin = chip.Pins.at(static_cast<size_t>(pinPosition - 1));
    // The item data is 0 and the pin travels in the key, which PinOfKey and RowPin read back.
    return ListRow(ChipPinRowText(chip, pin), 0, PinKey({chipPosition, pinPosition}));
}

std::u16string AllNetsRowText(int32_t connectedPins) {
    std::u16string text(kAllNetsLabel);
    text += RightAligned(connectedPins, kAllNetsCountWidth);
    return text;
}

std::u16string AllNetsRowText(const PinCounts& counts) {
    return AllNetsRowText(counts.Connected());
}

std::u16string NetRowText(const Net& net, int32_t pinsOnNet) {
    std::u16string text;
    text.reserve(std::max(net.Name.size(), static_cast<size_t>(kNetNameWidth)) + kNetCountWidth);
    AppendPaddedRight(text, net.Name, kNetNameWidth);
    text += RightAligned(pinsOnNet, kNetCountWidth);
    return text;
}

ListRow NetRow(const Document& document, int32_t netPosition, const PinCounts& counts) {
    const Net& net = document.NetAt(netPosition);
    // The count is looked up by the net's name, not by its position.
    return ListRow(NetRowText(net, counts.OnNetNamed(net.Name)));
}

void RefillPinRows(ListBox& list, const Document& document, const std::vector<PinAddress>& pins,
                   PinRowTextWriter write) {
    // RefillRows hands over each row's existing content, so `write` assigns into strings that
    // already have storage. Row i shows pins[i].
    list.RefillRows(static_cast<int32_t>(pins.size()), [&](int32_t row, ListRow& content) {
        const PinAddress pin = pins[static_cast<size_t>(row)];
        const Chip& chip = document.ChipAt(pin.chip);
        write(content.text, chip, chip.Pins.at(static_cast<size_t>(pin.pin - 1)));
        // The key is set on every row, which replaces whatever pin a reused row carried before.
        content.key = PinKey(pin);
    });
}

ListRow NetPinRow(const Document& document, int32_t chipPosition, int32_t pinPosition) {
    const Chip& chip = document.ChipAt(chipPosition);
    const ChipPin& pin = chip.Pins.at(static_cast<size_t>(pinPosition - 1));
    return ListRow(PinReference(chip, pin), 0, PinKey({chipPosition, pinPosition}));
}

std::u16string RenamedNetPinRowText(std::u16string_view reference) {
    // The reference is cut to 16 and its end blanks are trimmed. For example, the 17-unit
    // "ABCDEFGHIJKLMN-12" becomes "ABCDEFGHIJKLMN-1".
    return std::u16string(TrimBlanks(CutTo(reference, kPinReferenceWidth)));
}

}  // namespace kavrel
