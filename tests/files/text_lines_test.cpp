#include "files/text_lines.h"

#include <gtest/gtest.h>

namespace kavrel {
namespace {

TEST(SplitLines, LineEnds) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string_view> lines;
        bool unterminated;
    };
    const std::vector<Case> cases = {
        {u"", {}, false},
        {u"\r\n", {u""}, false},
        {u"a\r\nb\r\n", {u"a", u"b"}, false},
        {u"a\r\nb", {u"a", u"b"}, true},
        {u"a\rb\r", {u"a", u"b"}, false},       // a lone CR ends a line
        {u"a\nb\r\nc", {u"a\nb", u"c"}, true},  // a lone LF is part of the line
        {u"\r\r\n\r", {u"", u"", u""}, false},  // CR, CR LF, CR
        {u"a\n", {u"a\n"}, true},
        {u"\r\n\r\nx", {u"", u"", u"x"}, true},
    };
    for (const Case& c : cases) {
        const TextLines result = SplitLines(c.text);
        EXPECT_EQ(result.lines, c.lines);
        EXPECT_EQ(result.lastLineUnterminated, c.unterminated);
    }
}

TEST(LineNumberAtByte, CountsCrAndCrLfOnce) {
    const std::string bytes = "ab\r\ncd\ref\ngh";
    EXPECT_EQ(LineNumberAtByte(bytes, 0), 1);
    EXPECT_EQ(LineNumberAtByte(bytes, 4), 2);
    EXPECT_EQ(LineNumberAtByte(bytes, 7), 3);
    EXPECT_EQ(LineNumberAtByte(bytes, 10), 3);  // after a lone LF: still line 3
}

}  // namespace
}  // namespace kavrel
