#include "files/imported_names.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <variant>

#include "files/cp932.h"
#include "model/document.h"
#include "model/name_rules.h"
#include "model/text_columns.h"
#include "model/unicode.h"

namespace kavrel {

namespace {

// Every character the model's name rules keep out of the document, the project file or the
// netlist file for this kind of name, so an imported document can be saved and exported.
std::u16string UnstorableCharacters(NameKind kind) {
    std::u16string forbidden;
    for (const NameUse use : {NameUse::Document, NameUse::ProjectFile, NameUse::NetlistFile}) {
        for (const char16_t c : ForbiddenCharacters(kind, use)) {
            if (forbidden.find(c) == std::u16string::npos) {
                forbidden += c;
            }
        }
    }
    return forbidden;
}

// Written in code page 932 and read back as the same text: look-alikes the converter maps onto
// another character (U+301C onto U+FF5E) would change the name in the file.
bool HoldsExactly(std::u16string_view text) {
    if (IsAsciiText(text)) {
        return true;
    }
    const auto encoded = EncodeCp932(text);
    const auto* bytes = std::get_if<std::string>(&encoded);
    if (bytes == nullptr) {
        return false;
    }
    const auto decoded = DecodeCp932(*bytes);
    const auto* back = std::get_if<std::u16string>(&decoded);
    return back != nullptr && *back == text;
}

bool IsStorable(std::u16string_view name, std::u16string_view forbidden) {
    return !name.empty() && name.find_first_of(forbidden) == std::u16string_view::npos &&
           name.front() != u' ' && name.back() != u' ' && HoldsExactly(name);
}

std::u16string StorableForm(std::u16string_view name, std::u16string_view forbidden) {
    if (name.empty()) {
        return u"_";
    }
    std::u16string result;
    for (size_t i = 0; i < name.size();) {
        const bool pair = i + 1 < name.size() && name[i] >= 0xD800 && name[i] <= 0xDBFF &&
                          name[i + 1] >= 0xDC00 && name[i + 1] <= 0xDFFF;
        const std::u16string_view character = name.substr(i, pair ? 2 : 1);
        const bool bad = forbidden.find(character.front()) != std::u16string_view::npos ||
                         (character.front() >= 0x80 && !HoldsExactly(character));
        result += bad ? std::u16string_view(u"_") : character;
        i += character.size();
    }
    for (size_t i = 0; i < result.size() && result[i] == u' '; ++i) {
        result[i] = u'_';
    }
    for (size_t i = result.size(); i > 0 && result[i - 1] == u' '; --i) {
        result[i - 1] = u'_';
    }
    return result;
}

// Names in messages are cut, so one very long name cannot fill the screen.
std::u16string Quoted(std::u16string_view name) {
    return u"「" + QuotedInMessage(name) + u"」";
}

// `base` with the suffix that makes it unique, within the name length: a name at the limit
// gives up its last characters for the suffix (never half of a surrogate pair).
std::u16string WithSuffix(const std::u16string& base, int64_t n) {
    const std::u16string suffix = u"_" + DecimalText(n);
    size_t kept = std::min(base.size(), kMaxNameLength - suffix.size());
    if (kept < base.size() && kept > 0 && base[kept - 1] >= 0xD800 && base[kept - 1] <= 0xDBFF) {
        --kept;
    }
    return base.substr(0, kept) + suffix;
}

}  // namespace

std::vector<std::u16string> StorableNames(const std::vector<std::u16string>& names, NameKind kind,
                                          const std::u16string& chip,
                                          std::vector<NameChange>& changes) {
    const std::u16string forbidden = UnstorableCharacters(kind);
    std::vector<bool> keeps(names.size(), false);
    std::unordered_set<std::u16string> used;
    // In the file a net "NC" is an ordinary net that connects its pins; here that name means
    // "not connected", and its pins would drop out of every exported netlist.
    if (kind == NameKind::Net) {
        used.insert(std::u16string(kNoConnectionNet));
    }
    // Names that can be held are reserved first, so a changed name never takes one of them.
    for (size_t i = 0; i < names.size(); ++i) {
        keeps[i] = IsStorable(names[i], forbidden) && used.insert(names[i]).second;
    }
    std::vector<std::u16string> result;
    result.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        if (keeps[i]) {
            result.push_back(names[i]);
            continue;
        }
        const std::u16string base = StorableForm(names[i], forbidden);
        std::u16string name = base;
        for (int64_t n = 2; !used.insert(name).second; ++n) {
            name = WithSuffix(base, n);
        }
        changes.push_back(
            NameChange{kind, kind == NameKind::Pin ? chip : std::u16string(), names[i], name});
        result.push_back(std::move(name));
    }
    return result;
}

std::u16string NameChangeMessage(const std::vector<NameChange>& changes, size_t listed) {
    std::u16string message = u"ファイルのままでは扱えない名前を" +
                             DecimalText(static_cast<int64_t>(changes.size())) +
                             u"個変更しました。";
    for (size_t i = 0; i < changes.size() && i < listed; ++i) {
        const NameChange& change = changes[i];
        message += u"\r\n";
        switch (change.kind) {
            case NameKind::Chip:
                message += u"部品名";
                break;
            case NameKind::Net:
                message += u"ネット名";
                break;
            case NameKind::Pin:
                message += u"部品" + Quoted(change.chip) + u"のピン名";
                break;
        }
        message += Quoted(change.before) + u" → " + Quoted(change.after);
    }
    if (changes.size() > listed) {
        message += u"\r\nほか" + DecimalText(static_cast<int64_t>(changes.size() - listed)) + u"個";
    }
    return message;
}

}  // namespace kavrel
