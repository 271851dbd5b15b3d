/*
 * Splits one scenario line into words and writes text back in the same quoted form for reports.
 * SplitWords skips blanks (space and tab only) and reads each word either plainly up to the next
 * blank or, when it starts with a double quote, through ReadQuoted, which decodes escapes up to
 * the closing quote. BlockLineText calls SplitWords only for block lines that start with a quote.
 * QuotedForReport writes text back with the same escapes.
 */
#include "scenarios/runner/script_words.h"

#include <cstdio>

#include "model/unicode.h"

namespace kavrel::scenario {

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Reads the quoted word that starts at line[pos] (a '"'); pos ends after the closing quote.
std::optional<std::string> ReadQuoted(std::u16string_view line, size_t& pos, std::u16string& word) {
    ++pos;
    while (pos < line.size()) {
        const char16_t c = line[pos];
        if (c == u'"') {
            ++pos;
            return std::nullopt;
        }
        if (c != u'\\') {
            word.push_back(c);
            ++pos;
            continue;
        }
        if (pos + 1 >= line.size()) {
            break;
        }
        const char16_t escape = line[pos + 1];
        pos += 2;
        switch (escape) {
            case u'"':
                word.push_back(u'"');
                break;
            case u'\\':
                word.push_back(u'\\');
                break;
            case u'r':
                word.push_back(u'\r');
                break;
            case u'n':
                word.push_back(u'\n');
                break;
            case u't':
                word.push_back(u'\t');
                break;
            case u'u': {
                int value = 0;
                for (int k = 0; k < 4; ++k) {
                    const int digit = pos < line.size() ? HexDigitValue(line[pos]) : -1;
                    if (digit < 0) {
                        return "\\u needs four hex digits";
                    }
                    value = value * 16 + digit;
                    ++pos;
                }
                word.push_back(static_cast<char16_t>(value));
                break;
            }
            default:
                return "unknown escape \\" + Utf16ToUtf8(std::u16string(1, escape));
        }
    }
    return "the quoted text has no closing quote";
}

}  // namespace

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

WordsResult SplitWords(std::u16string_view line) {
    WordsResult result;
    size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsBlank(line[pos])) {
            ++pos;
        }
        // A blank or empty line gives no words and no error.
        if (pos >= line.size()) {
            return result;
        }
        std::u16string word;
        // An empty quoted word "" gives an empty word, which is how empty text is passed as an
        // argument. For example, type txt "a b" gives three words, the last being a b.
        if (line[pos] == u'"') {
            if (auto error = ReadQuoted(line, pos, word)) {
                result.error = std::move(error);
                return result;
            }
            if (pos < line.size() && !IsBlank(line[pos])) {
                result.error = "a closing quote must end its word";
                return result;
            }
        } else {
            // A quote inside a plain word is an error rather than a literal character, so x"y is
            // rejected.
            while (pos < line.size() && !IsBlank(line[pos])) {
                if (line[pos] == u'"') {
                    result.error = "a double quote inside a word; quote the whole word";
                    return result;
                }
                word.push_back(line[pos]);
                ++pos;
            }
        }
        result.words.push_back(std::move(word));
    }
}

// The result is a view into the caller's text, which must outlive it. An all-blank line gives an
// empty view.
std::u16string_view TrimBlanks(std::u16string_view line) {
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) {
        ++first;
    }
    size_t last = line.size();
    while (last > first && IsBlank(line[last - 1])) {
        --last;
    }
    return line.substr(first, last - first);
}

WordsResult BlockLineText(std::u16string_view line) {
    const std::u16string_view trimmed = TrimBlanks(line);
    // Unquoted lines are taken as they stand, backslashes and inner quotes included. Only a line
    // starting with a quote is decoded, so a quoted "" line makes an empty block line.
    if (trimmed.empty() || trimmed.front() != u'"') {
        return WordsResult{{std::u16string(trimmed)}, std::nullopt};
    }
    WordsResult result = SplitWords(trimmed);
    if (!result.error && result.words.size() != 1) {
        result.error = "a quoted block line must hold one quoted text alone";
    }
    return result;
}

std::string QuotedForReport(std::u16string_view text) {
    std::u16string out = u"\"";
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            out.push_back(c);
            out.push_back(text[++i]);
            continue;
        }
        switch (c) {
            case u'"':
                out += u"\\\"";
                break;
            case u'\\':
                out += u"\\\\";
                break;
            case u'\r':
                out += u"\\r";
                break;
            case u'\n':
                out += u"\\n";
                break;
            case u'\t':
                out += u"\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c <= 0xDFFF)) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
                    for (const char* p = buffer; *p != '\0'; ++p) {
                        out.push_back(static_cast<char16_t>(*p));
                    }
                } else {
                    out.push_back(c);
                }
        }
    }
    out += u"\"";
    return Utf16ToUtf8(out);
}

}  // namespace kavrel::scenario
