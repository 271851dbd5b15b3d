#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrel::scenario {

// The words of one script line, or why the line cannot be split.
struct WordsResult {
    std::vector<std::u16string> words;
    std::optional<std::string> error;  // set when the line is malformed
};

// Splits a line into words separated by blanks (space, tab). A word that starts with a double
// quote runs to the closing quote; inside it the escapes \" \\ \r \n \t \uXXXX are decoded and
// blanks are kept. A closing quote must end the word.
WordsResult SplitWords(std::u16string_view line);

// One line of a block: a quoted word when it starts with a double quote (after leading blanks),
// otherwise the line without its leading and trailing blanks.
WordsResult BlockLineText(std::u16string_view line);

// The value of a hex digit (0-9, a-f, A-F), or -1 for any other character.
int HexDigitValue(char16_t c);

// The line without leading and trailing blanks.
std::u16string_view TrimBlanks(std::u16string_view line);

// Text written back as a quoted script word, for reports: "a\r\nb" shows as "a\r\nb" with the
// escapes spelled out, so invisible characters are visible.
std::string QuotedForReport(std::u16string_view text);

}  // namespace kavrel::scenario
