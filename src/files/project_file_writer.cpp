/*
 * Turns a Document into project file bytes and writes them. EncodeProjectFile first runs
 * FindUnstorableName, then builds the text with ProjectFileText and encodes it to code page 932,
 * so the encoder sees only names already checked. WriteProjectFile writes the bytes through
 * WriteFileAtomically and puts the path into any error from either step. Net names and pin net
 * fields are written trimmed of blanks, while chip and pin names are written as they are, so nets
 * are compared by their trimmed text.
 */
#include "files/project_file_writer.h"

#include <variant>

#include "files/atomic_file.h"
#include "files/cp932.h"
#include "files/name_check.h"
#include "files/name_index.h"
#include "model/blank_trim.h"
#include "model/name_rules.h"
#include "model/unicode.h"

namespace kavrel {

namespace {

FileError NameRefusal(std::u16string_view reason, const std::u16string& original) {
    return FileError{FileErrorKind::NameNotStorable, {}, 0, std::u16string(reason), original};
}

}  // namespace

std::u16string ProjectFileText(const Document& document) {
    // This is an upper bound on the text's length: 2 for the net line's CR LF, one comma per net
    // (one more than is written), 2 per chip line end and 2 commas per pin; trimming only shortens
    // names. For example, nets " VCC" and "GND" with chip U1 whose pin 1 is on " VCC" give 22,
    // while 19 code units are written.
    size_t length = 2;
    for (const Net& net : document.Nets) {
        length += net.Name.size() + 1;
    }
    for (const Chip& chip : document.Chips) {
        length += chip.Name.size() + 2;
        for (const ChipPin& pin : chip.Pins) {
            length += pin.Name.size() + pin.NetName.size() + 2;
        }
    }
    std::u16string text;
    text.reserve(length);  // at least the text's length: built without regrowing
    for (size_t i = 0; i < document.Nets.size(); ++i) {
        if (i > 0) {
            text += u',';
        }
        text += TrimBlanks(document.Nets[i].Name);
    }
    text += u"\r\n";
    for (const Chip& chip : document.Chips) {
        text += chip.Name;
        for (const ChipPin& pin : chip.Pins) {
            text += u',';
            text += pin.Name;
            text += u',';
            text += TrimBlanks(pin.NetName);
        }
        text += u"\r\n";
    }
    return text;
}

std::optional<FileError> FindUnstorableName(const Document& document) {
    Cp932Encoder encoder;
    // Net names as the file gives them back, so that two nets that differ only in their blanks
    // ("VCC" and " VCC") or in a look-alike ("〜A" and "～A") are not merged into one name, which
    // would come back as two nets of the same name.
    ReadBackNames netNames(document.Nets.size());
    for (const Net& net : document.Nets) {
        const std::u16string_view written = TrimBlanks(net.Name);
        // A net name that is empty or made only of blanks would be written as an empty piece of
        // the net line, which the reader skips, so the net would not come back.
        if (written.empty()) {
            return NameRefusal(
                u"空白だけのネット名「" + QuotedInMessage(net.Name) + u"」は保存できません。",
                net.Name);
        }
        if (auto error = CheckName([] { return u"ネット名"; }, written, net.Name, NameKind::Net,
                                   NameUse::ProjectFile, encoder)) {
            return error;
        }
        if (const std::u16string* twin = netNames.Add(written, net.Name)) {
            return MergedNamesError(u"ネット名", *twin, net.Name);
        }
    }
    ReadBackNames chipNames(document.Chips.size());
    NameIndex checkedPinNets(document.Nets.size());
    const PlainNameTest plainPinName(NameKind::Pin, NameUse::ProjectFile);
    const PlainNameTest plainNetName(NameKind::Net, NameUse::ProjectFile);
    for (const Chip& chip : document.Chips) {
        // An empty chip name reads back as a skipped empty line when the chip has no pins, and as
        // a refused line when it has pins.
        if (chip.Name.empty()) {
            return NameRefusal(u"名前のない部品は保存できません。", chip.Name);
        }
        if (auto error = CheckName([] { return u"部品名"; }, chip.Name, chip.Name, NameKind::Chip,
                                   NameUse::ProjectFile, encoder)) {
            return error;
        }
        if (const std::u16string* twin = chipNames.Add(chip.Name, chip.Name)) {
            return MergedNamesError(u"部品名", *twin, chip.Name);
        }
        for (const ChipPin& pin : chip.Pins) {
            const auto pinLabel = [&] {
                return u"部品「" + QuotedInMessage(chip.Name) + u"」のピン名";
            };
            // The quick plain-name test lets most pin names skip the full CheckName.
            if (!plainPinName.Passes(pin.Name)) {
                if (auto error = CheckName(pinLabel, pin.Name, pin.Name, NameKind::Pin,
                                           NameUse::ProjectFile, encoder)) {
                    return error;
                }
            }
            // A plain ASCII name passes (so does its trimmed part) faster than it is looked up;
            // any other name is checked at its first pin only.
            if (plainNetName.Passes(pin.NetName) ||
                !checkedPinNets.Insert(pin.NetName, static_cast<int32_t>(checkedPinNets.size()))
                     .second) {
                continue;
            }
            const auto netLabel = [&] {
                return u"部品「" + QuotedInMessage(chip.Name) + u"」のピン「" +
                       QuotedInMessage(pin.Name) + u"」のネット名";
            };
            // The set is keyed by the untrimmed field, so " VCC" and "VCC" are each checked once,
            // both on their trimmed text. Pin net fields are not compared with the net table or
            // with each other.
            if (auto error = CheckName(netLabel, TrimBlanks(pin.NetName), pin.NetName,
                                       NameKind::Net, NameUse::ProjectFile, encoder)) {
                return error;
            }
        }
    }
    return std::nullopt;
}

FileResult<std::string> EncodeProjectFile(const Document& document) {
    if (auto error = FindUnstorableName(document)) {
        return *error;
    }
    const std::u16string text = ProjectFileText(document);
    auto encoded = EncodeCp932(text);
    if (const auto* bad = std::get_if<Cp932Unencodable>(&encoded)) {
        // Every name was checked above, so this means the converter disagrees with itself.
        return FileError{
            FileErrorKind::NameNotStorable,
            {},
            0,
            u"文字（" + CodePointText(bad->character) + u"）をファイルに保存できません。",
            {}};
    }
    // Without a byte order mark, TextFileReader reads bytes as UTF-8 when they are valid UTF-8
    // containing a multi-byte sequence. Code page 932 bytes that happen to look like that would
    // come back as different text, so they are refused here.
    if (auto error =
            CheckNotReadAsUtf8(std::get<std::string>(encoded), text,
                               ForbiddenCharacters(NameKind::Chip, NameUse::ProjectFile))) {
        return *error;
    }
    return std::get<std::string>(std::move(encoded));
}

std::optional<FileError> WriteProjectFile(const Document& document, std::u16string_view path,
                                          FileSystemCalls& calls) {
    FileResult<std::string> bytes = EncodeProjectFile(document);
    std::optional<FileError> error;
    if (!bytes.ok()) {
        error = bytes.error();
    } else {
        error = WriteFileAtomically(std::filesystem::path(Utf16ToUtf8(path)), bytes.value(), calls);
    }
    // Both a refused name and a failed write get the path here, since the steps above leave it
    // empty.
    if (error) {
        error->path = std::u16string(path);
    }
    return error;
}

}  // namespace kavrel
