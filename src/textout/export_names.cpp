/*
 * Checks one name against a format's NameRules and builds the sentence end that CheckExportName
 * appends to it. It also encodes finished export text as UTF-8. The checks run in a fixed order,
 * so the first failing rule is the one reported, and lone surrogates are looked for last.
 */
#include "textout/export_names.h"

#include "files/name_check.h"  // UnencodableProblem
#include "model/unicode.h"

namespace kavrel {

namespace {

// The first surrogate code unit that is not half of a pair.
std::optional<size_t> LoneSurrogate(std::u16string_view text) {
    // A high surrogate followed by a low one is a pair, and both are skipped. A low one with no
    // high before it, or a high one at the very end, is returned: for the units 0xDC00 then 'a',
    // the answer is 0.
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

std::u16string ExportNameProblem(std::u16string_view name, const NameRules& rules,
                                 std::u16string_view format) {
    const std::u16string inFormat = u"（" + std::u16string(format) + u"では使えません）。";
    if (name.empty()) {
        return rules.allowEmpty ? std::u16string() : u"が空です" + inFormat;
    }
    for (const char16_t c : name) {
        // Control characters are tested before forbidden ones, so a character in both sets is
        // reported as a control character.
        if (c < 0x20 || c == 0x7F) {
            return u"に制御文字（" + CodePointText(c) + u"）が含まれています" + inFormat;
        }
        if (rules.forbidden.find(c) != std::u16string_view::npos) {
            return c == u' ' ? u"に空白が含まれています" + inFormat
                             : u"に「" + std::u16string(1, c) + u"」が含まれています" + inFormat;
        }
    }
    // The name is not empty here, so back() is valid.
    if (!rules.allowTrailingBackslash && name.back() == u'\\') {
        return u"が「\\」で終わっています" + inFormat;
    }
    if (const std::optional<size_t> bad = LoneSurrogate(name)) {
        return UnencodableProblem(name, Cp932Unencodable{*bad, name[*bad]});
    }
    return {};
}

FileResult<std::string> EncodeExportText(std::u16string_view text) {
    if (LoneSurrogate(text)) {
        return FileError{
            FileErrorKind::NameNotStorable, {}, 0, u"ファイルに保存できない文字があります。", {}};
    }
    return Utf16ToUtf8(text);
}

size_t EncodedSize(std::u16string_view text) {
    // In ASCII text each code unit is one UTF-8 byte, so the conversion is skipped.
    return IsAsciiText(text) ? text.size() : Utf16ToUtf8(text).size();
}

}  // namespace kavrel
