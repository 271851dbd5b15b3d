#include "files/text_lines.h"

#include <gtest/gtest.h>

namespace kavrel {
namespace {

TEST(LineReader, EveryKindOfLineEnd) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string_view> lines;
    };
    const std::vector<Case> cases = {
        {u"", {}},
        {u"\r\n", {u""}},
        {u"a\r\nb\r\n", {u"a", u"b"}},
        {u"a\r\nb", {u"a", u"b"}},
        {u"a\rb\r", {u"a", u"b"}},         // CR alone
        {u"a\nb\nc", {u"a", u"b", u"c"}},  // LF alone
        {u"\r\r\n\n", {u"", u"", u""}},    // CR, CR LF, LF
        {u"a\n\rb", {u"a", u"", u"b"}},    // LF CR is two line ends
        {u"\r\n\r\nx", {u"", u"", u"x"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitLines(c.text), c.lines);
    }
    LineReader reader(u"a\nb\r\nc");
    reader.Next();
    reader.Next();
    EXPECT_EQ(reader.LineNumber(), 2);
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
}  // namespace kavrel
