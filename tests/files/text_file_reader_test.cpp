#include "files/text_file_reader.h"

#include <gtest/gtest.h>

#include "files_test_support.h"

namespace kavrel::test {
namespace {

std::vector<std::u16string> Lines(std::string_view bytes) {
    TextFileReader reader(bytes);
    std::vector<std::u16string> lines;
    std::u16string line;
    while (reader.AppendNextLine(line)) {
        lines.push_back(line);
        line.clear();
    }
    return lines;
}

TEST(TextFileReader, EveryKindOfLineEnd) {
    struct Case {
        std::string bytes;
        std::vector<std::u16string> lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"\r\n", {u""}},
        {"a\r\nb\r\n", {u"a", u"b"}},
        {"a\r\nb", {u"a", u"b"}},
        {"a\rb\r", {u"a", u"b"}},         // CR alone
        {"a\nb\nc", {u"a", u"b", u"c"}},  // LF alone
        {"\r\r\n\n", {u"", u"", u""}},    // CR, CR LF, LF
        {"a\n\rb", {u"a", u"", u"b"}},    // LF CR is two line ends
        {"\r\n\r\nx", {u"", u"", u"x"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes;
    }
}

TEST(TextFileReader, EncodingOfTheWholeFile) {
    // 電源 in UTF-8 and in code page 932; ｱ alone in code page 932 is no valid UTF-8.
    EXPECT_EQ(Lines("\xE9\x9B\xBB\xE6\xBA\x90\nA"), (std::vector<std::u16string>{u"電源", u"A"}));
    EXPECT_EQ(Lines("\xEF\xBB\xBF"
                    "A\r\n"),
              std::vector<std::u16string>{u"A"});
    EXPECT_EQ(Lines("\x93\x64\x8C\xB9\r\n\xB1"), (std::vector<std::u16string>{u"電源", u"ｱ"}));

    TextFileReader invalidUtf8(
        "\xEF\xBB\xBF"
        "A\r\nB\x93\x64\r\nC");
    std::u16string text;
    EXPECT_TRUE(invalidUtf8.AppendNextLine(text));
    EXPECT_FALSE(invalidUtf8.AppendNextLine(text));
    ASSERT_TRUE(invalidUtf8.error());
    EXPECT_EQ(invalidUtf8.error()->line, 2);
    EXPECT_EQ(text, u"A");
}

TEST(LineNumberAtByte, CountsEachLineEndOnce) {
    const std::string bytes = "ab\r\ncd\ref\ngh\n\rij";
    EXPECT_EQ(LineNumberAtByte(bytes, 0), 1);
    EXPECT_EQ(LineNumberAtByte(bytes, 4), 2);   // after CR LF
    EXPECT_EQ(LineNumberAtByte(bytes, 7), 3);   // after CR
    EXPECT_EQ(LineNumberAtByte(bytes, 10), 4);  // after LF
    EXPECT_EQ(LineNumberAtByte(bytes, 15), 6);  // LF CR: two line ends
}

}  // namespace
}  // namespace kavrel::test
