#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/platform_services.h"

namespace kavrel::scenario {

// Reading the words of a step (each throws StepFailure naming `what` when the word does not
// fit) and writing values into failure reports.

int64_t ParseInteger(std::u16string_view word, const char* what);
// "0D0A", "0d 0a", "1F": pairs of hex digits, any number of words.
std::string ParseHexBytes(const std::vector<std::u16string>& words, size_t first);
MessageButtons ParseButtons(std::u16string_view word);
MessageResult ParseButton(std::u16string_view word);
bool ParseChoice(std::u16string_view word, std::u16string_view yes, std::u16string_view no);

std::string ButtonsName(MessageButtons buttons);
std::string ButtonName(MessageResult button);
std::string HexText(std::string_view bytes);  // "0D 0A"
// Throws StepFailure, naming `what`, unless `found` is the lines each followed by CR LF.
void ExpectCrLfLines(const std::string& what, const std::vector<std::u16string>& expected,
                     const std::u16string& found);
// One quoted line per entry, indented, for reports; "(none)" when empty.
std::string DescribeLines(const std::vector<std::u16string>& lines);
std::string DescribeRows(const std::vector<int32_t>& rows);  // "1 3" or "none"

}  // namespace kavrel::scenario
