/*
 * Converts step words into values and values into report text, throwing StepFailure whenever a
 * word does not fit. The parsers accept exact spellings only. The Name, HexText and Describe
 * functions build the text that failure messages print. ExpectCrLfLines uses both directions: it
 * compares the whole text and, on a mismatch, lists both sides line by line.
 */
#include "scenarios/runner/step_values.h"

#include <cstdio>

#include "model/unicode.h"
#include "scenarios/runner/script_words.h"
#include "scenarios/runner/step_failure.h"

namespace kavrel::scenario {

int64_t ParseInteger(std::u16string_view word, const char* what) {
    const auto bad = [&] {
        return StepFailure(std::string(what) + " must be a whole number, not " +
                           QuotedForReport(word));
    };
    size_t pos = 0;
    const bool negative = !word.empty() && word[0] == u'-';
    pos += negative ? 1 : 0;
    // At most 12 digits after an optional minus keeps the value below 10^12, so value * 10 cannot
    // overflow int64. Words such as "", "-", "+5" and "1e3" are rejected, and "-0" gives 0.
    if (pos >= word.size() || word.size() - pos > 12) {
        throw bad();
    }
    int64_t value = 0;
    for (; pos < word.size(); ++pos) {
        if (word[pos] < u'0' || word[pos] > u'9') {
            throw bad();
        }
        value = value * 10 + (word[pos] - u'0');
    }
    return negative ? -value : value;
}

std::string ParseHexBytes(const std::vector<std::u16string>& words, size_t first) {
    std::string bytes;
    for (size_t i = first; i < words.size(); ++i) {
        const std::u16string& word = words[i];
        // Each word must hold whole pairs, so "0D0A" gives the bytes 0x0D 0x0A and "D0A" fails.
        // Digits of either case are accepted, and no words after first give no bytes.
        if (word.size() % 2 != 0) {
            throw StepFailure("hex bytes come in pairs of digits: " + QuotedForReport(word));
        }
        for (size_t k = 0; k < word.size(); k += 2) {
            const int high = HexDigitValue(word[k]);
            const int low = HexDigitValue(word[k + 1]);
            if (high < 0 || low < 0) {
                throw StepFailure("not hex bytes: " + QuotedForReport(word));
            }
            bytes.push_back(static_cast<char>(high * 16 + low));
        }
    }
    return bytes;
}

MessageButtons ParseButtons(std::u16string_view word) {
    // Matching is exact and case-sensitive, so "ok" is rejected.
    if (word == u"OK") {
        return MessageButtons::OK;
    }
    if (word == u"OKCancel") {
        return MessageButtons::OKCancel;
    }
    if (word == u"YesNo") {
        return MessageButtons::YesNo;
    }
    if (word == u"YesNoCancel") {
        return MessageButtons::YesNoCancel;
    }
    throw StepFailure("a button set is OK, OKCancel, YesNo or YesNoCancel, not " +
                      QuotedForReport(word));
}

MessageResult ParseButton(std::u16string_view word) {
    if (word == u"OK") {
        return MessageResult::OK;
    }
    if (word == u"Cancel") {
        return MessageResult::Cancel;
    }
    if (word == u"Yes") {
        return MessageResult::Yes;
    }
    if (word == u"No") {
        return MessageResult::No;
    }
    throw StepFailure("a button is OK, Cancel, Yes or No, not " + QuotedForReport(word));
}

bool ParseChoice(std::u16string_view word, std::u16string_view yes, std::u16string_view no) {
    if (word == yes) {
        return true;
    }
    if (word == no) {
        return false;
    }
    throw StepFailure("expected " + Utf16ToUtf8(yes) + " or " + Utf16ToUtf8(no) + ", not " +
                      QuotedForReport(word));
}

std::string ButtonsName(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OK:
            return "OK";
        case MessageButtons::OKCancel:
            return "OKCancel";
        case MessageButtons::YesNo:
            return "YesNo";
        case MessageButtons::YesNoCancel:
            return "YesNoCancel";
    }
    // Reached only for a value outside the enum's named values.
    return "?";
}

std::string ButtonName(MessageResult button) {
    switch (button) {
        case MessageResult::OK:
            return "OK";
        case MessageResult::Cancel:
            return "Cancel";
        case MessageResult::Yes:
            return "Yes";
        case MessageResult::No:
            return "No";
    }
    return "?";
}

std::string HexText(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        char buffer[4];
        // Upper-case pairs joined by single spaces, so "\r\n" gives "0D 0A". Empty input gives
        // "(no bytes)".
        std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned char>(byte));
        if (!text.empty()) {
            text += ' ';
        }
        text += buffer;
    }
    return text.empty() ? "(no bytes)" : text;
}

namespace {

// Each line followed by CR LF.
std::u16string JoinLinesCrLf(const std::vector<std::u16string>& lines) {
    // Every line, the last one included, gets CR LF, so {"a", "b"} becomes "a\r\nb\r\n" and no
    // lines give empty text.
    std::u16string text;
    for (const std::u16string& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text;
}

// Text cut at CR LF for reports; a last line without CR LF is marked so.
std::vector<std::u16string> CrLfLinesForReport(const std::u16string& text) {
    // A lone LF or CR stays inside its line, where QuotedForReport later shows it escaped.
    // "a\r\nb" gives "a" and "b (no CR LF after it)".
    std::vector<std::u16string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(u"\r\n", start);
        if (end == std::u16string::npos) {
            lines.push_back(text.substr(start) + u" (no CR LF after it)");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace

void ExpectCrLfLines(const std::string& what, const std::vector<std::u16string>& expected,
                     const std::u16string& found) {
    // The whole text is compared at once. A last line without CR LF, or LF-only line ends,
    // therefore fail even when each line's text matches.
    if (found != JoinLinesCrLf(expected)) {
        throw StepFailure(
            what + ": expected these lines, each followed by CR LF:" + DescribeLines(expected) +
            "\n    found:" + DescribeLines(CrLfLinesForReport(found)));
    }
}

std::string DescribeLines(const std::vector<std::u16string>& lines) {
    if (lines.empty()) {
        return "\n      (none)";
    }
    std::string text;
    for (const std::u16string& line : lines) {
        // Each entry starts with a newline and six spaces, so the lines sit indented under the
        // "expected" and "found" headers of a report.
        text += "\n      " + QuotedForReport(line);
    }
    return text;
}

std::string DescribeRows(const std::vector<int32_t>& rows) {
    if (rows.empty()) {
        return "none";
    }
    std::string text;
    for (const int32_t row : rows) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(row);
    }
    return text;
}

}  // namespace kavrel::scenario
