/*
 * Tests the scenario script reader at two levels. SplitWords and BlockLineText turn one line into
 * words, decoding quoted words and their escapes, and QuotedForReport spells text back out for
 * reports. ParseScenarioScript turns a whole script into titled cases made of steps, some with
 * indented blocks. The parse tests check that a syntax error marks only its own case, at its line,
 * while a step outside any case or bytes that are not UTF-8 become a file error. Lines count from
 * 1, and comment and blank lines count too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/unicode.h"
#include "scenarios/runner/scenario_script.h"
#include "scenarios/runner/script_words.h"

namespace kavrel::scenario {
namespace {

// Splits a line that must parse cleanly. Any error fails the running test, naming the line and the
// message. The words are still returned so the caller's comparison runs either way.
std::vector<std::u16string> Words(std::u16string_view line) {
    const WordsResult result = SplitWords(line);
    EXPECT_FALSE(result.error) << Utf16ToUtf8(line) << ": " << result.error.value_or("");
    return result.words;
}

TEST(SplitWords, SplitsAtBlanksAndDecodesQuotedWords) {
    struct Case {
        std::u16string line;
        std::vector<std::u16string> words;
    };
    // Each line is written as a C++ literal, so the script sees one backslash where the source has
    // two: u"x \"q\\\"\\\\\"" is the script text x "q\"\\", which decodes to q"\. Runs of blanks
    // or tabs outside quotes separate words, blanks inside quotes are kept, an empty line gives no
    // words, and "" gives one empty word.
    const std::vector<Case> cases = {
        {u"type txtChip(0) U1", {u"type", u"txtChip(0)", u"U1"}},
        {u"  press\tcmdChipAdd(0)  ", {u"press", u"cmdChipAdd(0)"}},
        {u"expect-text txtNetAdd \"\"", {u"expect-text", u"txtNetAdd", u""}},
        {u"x \"a  b\" c", {u"x", u"a  b", u"c"}},
        {u"x \"q\\\"\\\\\"", {u"x", u"q\"\\"}},
        {u"x \"a\\r\\nb\\t\"", {u"x", u"a\r\nb\t"}},
        {u"x \"\\u301C\\u00e9\"", {u"x", u"\u301C\u00E9"}},
        {u"x \"全ての部品     0/   0\"", {u"x", u"全ての部品     0/   0"}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Words(c.line), c.words) << Utf16ToUtf8(c.line);
    }
}

TEST(SplitWords, ReportsMalformedQuotes) {
    // Each line breaks one quoting rule. Only the presence of an error is checked, not its
    // wording.
    for (const std::u16string line : {
             u"x \"open",        // no closing quote
             u"x \"a\\qb\"",     // unknown escape
             u"x \"\\u12\"",     // short \u
             u"x \"\\u12G4\"",   // not hex
             u"x \"ab\"cd",      // quote does not end the word
             u"x ab\"cd\"",      // quote inside a bare word
             u"x \"trailing\\",  // escape at the end
         }) {
        EXPECT_TRUE(SplitWords(line).error) << Utf16ToUtf8(line);
    }
}

TEST(BlockLineText, TrimsPlainLinesAndDecodesQuotedOnes) {
    // Plain block lines are trimmed at both ends and keep any inner quotes as text. A line that is
    // one whole quoted word keeps its padding. Two quoted words on one line are an error.
    EXPECT_EQ(BlockLineText(u"   GND,VCC  ").words, std::vector<std::u16string>{u"GND,VCC"});
    EXPECT_EQ(BlockLineText(u"  \"  padded  \"").words, std::vector<std::u16string>{u"  padded  "});
    EXPECT_EQ(BlockLineText(u"a \"b\" c").words, std::vector<std::u16string>{u"a \"b\" c"});
    EXPECT_TRUE(BlockLineText(u"\"one\" \"two\"").error);
}

TEST(QuotedForReport, SpellsOutInvisibleCharacters) {
    EXPECT_EQ(QuotedForReport(u"a\r\n\"b\\"), "\"a\\r\\n\\\"b\\\\\"");
    EXPECT_EQ(QuotedForReport(std::u16string(u"\x01") + u"\U0001F600"),
              "\"\\u0001\xF0\x9F\x98\x80\"");
    EXPECT_EQ(QuotedForReport(std::u16string(1, char16_t(0xD800))), "\"\\uD800\"");
}

TEST(ParseScenarioScript, ReadsCasesStepsAndBlocks) {
    const ScenarioScript script = ParseScenarioScript(
        "# comment\r\n"
        "\r\n"
        "case 最初 の ケース\r\n"
        "type txtChip(0) U1\r\n"
        "expect-rows lstChip\r\n"
        "  \"全ての部品     0/   0\"\r\n"
        "  # a comment inside a block\r\n"
        "  plain text  \r\n"
        "  \"\"\r\n"
        "  \"end\"\r\n"
        "end\n"
        "case second\n"
        "expect-no-msg\n");
    ASSERT_FALSE(script.fileError);
    ASSERT_EQ(script.cases.size(), 2u);
    const ScenarioCase& first = script.cases[0];
    // The title is everything after the keyword, with its inner blanks kept.
    EXPECT_EQ(first.title, u"最初 の ケース");
    EXPECT_EQ(first.line, 3);
    EXPECT_FALSE(first.syntaxError);
    ASSERT_EQ(first.steps.size(), 2u);
    EXPECT_EQ(first.steps[0].command, u"type");
    EXPECT_EQ(first.steps[0].args, (std::vector<std::u16string>{u"txtChip(0)", u"U1"}));
    // A step with a block is numbered by its command line, not by its block lines.
    EXPECT_EQ(first.steps[1].line, 5);
    EXPECT_EQ(first.steps[1].block,
              (std::vector<std::u16string>{u"全ての部品     0/   0", u"plain text", u"", u"end"}));
    EXPECT_EQ(script.cases[1].steps.size(), 1u);
    EXPECT_EQ(script.cases[1].steps[0].line, 13);
}

TEST(ParseScenarioScript, ASyntaxErrorFailsOnlyItsCaseAtItsLine) {
    struct Case {
        std::string body;  // lines 2.. of a case that starts on line 1
        int line;
    };
    const std::vector<Case> cases = {
        {"frobnicate lstChip\n", 2},
        {"type txtChip(0)\n", 2},
        {"expect-msg a b\n", 2},
        {"press a b\n", 2},
        {"expect-rows lstChip\n  a\n  \"unclosed\n  b\nend\n", 4},
        {"expect-doc\n  a\n", 2},  // the block never ends
        {"type txtChip(0) \"x\n", 2},
        {"end\n", 2},
    };
    for (const Case& c : cases) {
        const ScenarioScript script =
            ParseScenarioScript("case broken\n" + c.body + "case fine\nexpect-no-msg\n");
        ASSERT_FALSE(script.cases.empty()) << c.body;
        ASSERT_TRUE(script.cases[0].syntaxError) << c.body;
        EXPECT_EQ(script.cases[0].syntaxError->line, c.line) << c.body;
        // The neighbour case is checked only when it was read as a separate case.
        if (script.cases.size() > 1) {
            EXPECT_FALSE(script.cases[1].syntaxError) << c.body;
        }
    }
}

TEST(ParseScenarioScript, ReportsProblemsOutsideCasesAsFileErrors) {
    // A step before the first case is a file error at its own line, 2. The case that follows still
    // parses without error.
    const ScenarioScript early = ParseScenarioScript("# x\nexpect-no-msg\ncase a\nexpect-no-msg\n");
    ASSERT_TRUE(early.fileError);
    EXPECT_EQ(early.fileError->line, 2);
    ASSERT_EQ(early.cases.size(), 1u);
    EXPECT_FALSE(early.cases[0].syntaxError);

    const ScenarioScript notUtf8 = ParseScenarioScript("case a\nexpect-no-msg\ntype x \"\xFF\"\n");
    ASSERT_TRUE(notUtf8.fileError);
    EXPECT_EQ(notUtf8.fileError->line, 3);
    EXPECT_TRUE(notUtf8.cases.empty());

    // A bare "case" with no title fails only that case, as a syntax error rather than a file
    // error.
    const ScenarioScript untitled = ParseScenarioScript("case\nexpect-no-msg\n");
    ASSERT_EQ(untitled.cases.size(), 1u);
    EXPECT_TRUE(untitled.cases[0].syntaxError);
}

TEST(ParseScenarioScript, AcceptsAByteOrderMarkAndNoFinalLineEnd) {
    // The three leading bytes are the UTF-8 byte order mark; the case still parses as "case a"
    // with one step. The last line has no line end and still counts as a step.
    const ScenarioScript script = ParseScenarioScript(
        "\xEF\xBB\xBF"
        "case a\r\nexpect-no-msg");
    ASSERT_FALSE(script.fileError);
    ASSERT_EQ(script.cases.size(), 1u);
    EXPECT_EQ(script.cases[0].steps.size(), 1u);
}

}  // namespace
}  // namespace kavrel::scenario
