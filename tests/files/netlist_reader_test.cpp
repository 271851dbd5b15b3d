/*
 * Tests ParseNetlist, the reader of netlist text in which each block is a net name followed by
 * [chip-pin,...], and ReadNetlistFile, which adds the path to the error. The cases fix the reading
 * rules: blank trimming, line breaks inside a block, merging of repeated nets, the order of chips
 * and pins, and the completion of missing pin numbers. Other tests fix the refusal of each bad
 * form with its line and reason, and the limits on nets, chips, pin numbers and total pins.
 */
#include "files/netlist_reader.h"

#include <gtest/gtest.h>

#include "files_test_support.h"

namespace kavrel::test {
namespace {

// Parses text that is expected to be accepted. A refusal fails the test and gives an empty
// Document.
Document Import(std::string_view bytes) {
    return ValueOf(ParseNetlist(bytes));
}

TEST(NetlistReader, ReadsTheExampleWithPinCompletion) {
    // Chips come out sorted by name, and U1's missing pin 3 is filled in with no net.
    EXPECT_EQ(Import(Fixture("import_example.NET")),
              Doc({MakeNet("GND"), MakeNet("VCC")},
                  {MakeChip("C1", {{"1", "VCC"}, {"2", "GND"}}),
                   MakeChip("U1", {{"1", "VCC"}, {"2", "GND"}, {"3", ""}, {"4", "VCC"}})}));
}

TEST(NetlistReader, ReadingRules) {
    // Worked case: "X[U1-007,U1-GND,U1-+2.5,U1--1,U1-0,U1-1A]" sorts numeric pins by value as -1,
    // 0, +2.5 (as 2) and 007 (as 7). Pins 1 and 3 to 6 are completed with no net. The names 1A and
    // GND follow in code-unit order.
    struct Case {
        const char* what;
        std::string bytes;
        Document expected;
    };
    // Line breaks inside a block are dropped: "GN\r\nD[U\r\n1-1\r\n0]" reads as GND[U1-10], so
    // pins 1 to 9 are completed with no net. Blanks are trimmed only next to "[", "]" and ",", so
    // " U1 - 1 " gives chip "U1 " and pin " 1". A block without "]" is never read.
    const std::vector<Case> cases = {
        {"empty file", "", Doc({}, {})},
        {"no ] at all", "GND[U1-1,U2-1\r\n", Doc({}, {})},
        {"empty lines between and after blocks", "\r\nA[U1-1]\r\n\r\nB[U1-2]\r\n\r\n",
         Doc({MakeNet("A"), MakeNet("B")}, {MakeChip("U1", {{"1", "A"}, {"2", "B"}})})},
        {"block broken after a comma", "A[U1-1,\r\nU2-1]\r\n",
         Doc({MakeNet("A")}, {MakeChip("U1", {{"1", "A"}}), MakeChip("U2", {{"1", "A"}})})},
        {"block broken inside names", "GN\r\nD[U\r\n1-1\r\n0]\r\n",
         Doc({MakeNet("GND")}, {MakeChip("U1", {{"1", ""},
                                                {"2", ""},
                                                {"3", ""},
                                                {"4", ""},
                                                {"5", ""},
                                                {"6", ""},
                                                {"7", ""},
                                                {"8", ""},
                                                {"9", ""},
                                                {"10", "GND"}})})},
        {"blanks trimmed around names, kept inside", "  A B [ U1 - 1 ,  C1-2  ]",
         Doc({MakeNet("A B")},
             {MakeChip("C1", {{"1", ""}, {"2", "A B"}}), MakeChip("U1 ", {{" 1", "A B"}})})},
        {"code-unit order: U10 before U2, upper before lower case",
         "N[u1-1,U2-1,U10-1,a-1,B-1]\r\n",
         Doc({MakeNet("N")}, {MakeChip("B", {{"1", "N"}}), MakeChip("U10", {{"1", "N"}}),
                              MakeChip("U2", {{"1", "N"}}), MakeChip("a", {{"1", "N"}}),
                              MakeChip("u1", {{"1", "N"}})})},
        {"pins 1, 2 completed before 3, then names", "X[U1-A]\r\nY[U1-3]\r\n",
         Doc({MakeNet("X"), MakeNet("Y")},
             {MakeChip("U1", {{"1", ""}, {"2", ""}, {"3", "Y"}, {"A", "X"}})})},
        {"pin 0 and 2 give 0, 1, 2", "X[U1-2,U1-0]",
         Doc({MakeNet("X")}, {MakeChip("U1", {{"0", "X"}, {"1", ""}, {"2", "X"}})})},
        {"pin 0 alone adds nothing", "X[U1-0]",
         Doc({MakeNet("X")}, {MakeChip("U1", {{"0", "X"}})})},
        {"same pin in two nets: two pins side by side", "X[U1-2]\r\nY[U1-1,U1-2]\r\n",
         Doc({MakeNet("X"), MakeNet("Y")}, {MakeChip("U1", {{"1", "Y"}, {"2", "X"}, {"2", "Y"}})})},
        {"numeric forms: 007, +2.5 rounds to 2, -1 before 0, names after",
         "X[U1-007,U1-GND,U1-+2.5,U1--1,U1-0,U1-1A]",
         Doc({MakeNet("X")}, {MakeChip("U1", {{"-1", "X"},
                                              {"0", "X"},
                                              {"1", ""},
                                              {"+2.5", "X"},
                                              {"3", ""},
                                              {"4", ""},
                                              {"5", ""},
                                              {"6", ""},
                                              {"007", "X"},
                                              {"1A", "X"},
                                              {"GND", "X"}})})},
        {"pin names may hold -", "X[U1-A-B]",
         Doc({MakeNet("X")}, {MakeChip("U1", {{"A-B", "X"}})})},
        {"empty pin name", "X[U1-]", Doc({MakeNet("X")}, {MakeChip("U1", {{"", "X"}})})},
        {"same net name twice is one net, pins in file order", "A[U1-1]\r\nB[U1-2]\r\nA[U1-3]\r\n",
         Doc({MakeNet("A"), MakeNet("B")}, {MakeChip("U1", {{"1", "A"}, {"2", "B"}, {"3", "A"}})})},
        {"text after ] opens the next block; title lines join the name",
         "Title\r\nA[U1-1] B\r\n[U1-2]\r\ntrailing",
         Doc({MakeNet("TitleA"), MakeNet("B")}, {MakeChip("U1", {{"1", "TitleA"}, {"2", "B"}})})},
        {"lone CR ends a line", "A[U1-1]\rB[U1-2]\r",
         Doc({MakeNet("A"), MakeNet("B")}, {MakeChip("U1", {{"1", "A"}, {"2", "B"}})})},
        {"Japanese names in code page 932",
         "\x93\x64\x8C\xB9[\x92\xEF\x8D\x52-1]\r\n",  // 電源[抵抗-1]
         Doc({MakeNet("電源")}, {MakeChip("抵抗", {{"1", "電源"}})})},
    };
    // Text before a "[" joins the net name across line breaks, so "Title" and "A" give TitleA.
    // "trailing" after the last "]" opens a block that never closes, so it is dropped.
    for (const Case& c : cases) {
        EXPECT_EQ(Import(c.bytes), c.expected) << c.what;
    }
}

TEST(NetlistReader, EveryRefusalNamesItsLine) {
    struct Case {
        std::string bytes;
        FileErrorKind kind;
        int32_t line;
        std::string reason;
    };
    const FileErrorKind syntax = FileErrorKind::BadSyntax;
    const char* const kBracketInName =
        "1行に「]」が2つ以上あります（名前に「[」か「]」が入っていませんか。"
        "ネット名、部品名、ピン名には使えません）。";
    const FileErrorKind limit = FileErrorKind::LimitExceeded;
    const std::vector<Case> cases = {
        {"A[U1-1]\r\nNONET]\r\n", syntax, 2, "「]」の前に「[」がありません。"},
        {"A[U1-1]\r\n\r\n  [U1-2]\r\n", syntax, 3, "ネット名がありません。"},
        {"A,B[U1-1]", syntax, 1, "ネット名「A,B」に「,」が含まれています。"},
        {"A[U1-1,\r\nU1]", syntax, 2, "「U1」に「-」がありません（部品名-ピン名の形で書きます）。"},
        {"A[]", syntax, 1, "空の項目があります（「,」の重なりか、空の「[]」）。"},
        {"A[U1-1,,U1-2]", syntax, 1, "空の項目があります（「,」の重なりか、空の「[]」）。"},
        {"A[U1-1,\r\n]", syntax, 2, "空の項目があります（「,」の重なりか、空の「[]」）。"},
        {"A[U1-1,\r\n -2]", syntax, 2, "「-2」に部品名がありません。"},
        {"A[U1-1,U2-1\r\nB[U1-2]\r\n", syntax, 2,
         "「[」が2つあります（「]」が抜けていませんか）。"},
        {"A[U1-1]B[U1-2]\r\n", syntax, 1,
         "1行に「]」が2つ以上あります（1行に1つのネットまでです）。"},
        {"A[U1-1]\nB[U1-2]\n", syntax, 1,
         "1行に「]」が2つ以上あります（1行に1つのネットまでです）。"},
        // A bracket inside a name: in a pin, in a chip, in the net name.
        {"A[U1-1,U1-[2]]\r\n", syntax, 1, kBracketInName},
        {"A[U1-1,U[2]-3]\r\n", syntax, 1, kBracketInName},
        {"A[U1-1]-3]\r\n", syntax, 1, kBracketInName},
        {"BUS[0][U1-1]\r\n", syntax, 1, kBracketInName},
        {"A[U1-1]\r\n\nB[U1-2]\r\n", syntax, 2, "ネット名に改行文字（LF）が含まれています。"},
        {"A[U1-1,\nU1-2]\r\n", syntax, 1, "部品名かピン名に改行文字（LF）が含まれています。"},
        {"A[U1-1]\r\nB[U1-32768]\r\n", limit, 2,
         "ピン番号「32768」が範囲（-32768～32767）の外です。"},
        {"A[U1--32769]", limit, 1, "ピン番号「-32769」が範囲（-32768～32767）の外です。"},
        {"A[U1-1]\r\nB[U1-\x80]\r\n", FileErrorKind::InvalidText, 2,
         "Shift_JIS（コードページ932）の文字として読めないバイトがあります（15バイト目）。"},
    };
    for (const Case& c : cases) {
        // The bytes also serve as the trace label, so a failure shows the input.
        ExpectRefusal(ParseNetlist(c.bytes), c.kind, c.line, c.reason, c.bytes);
    }
}

TEST(NetlistReader, HalvesRoundToEven) {
    // 2.5 rounds to 2 and 3.5 to 4: the sort key and the completed range follow the rounding.
    EXPECT_EQ(
        Import("X[U1-3.5,U1-2.5]"),
        Doc({MakeNet("X")}, {MakeChip("U1", {{"1", ""}, {"2.5", "X"}, {"3", ""}, {"3.5", "X"}})}));
}

TEST(NetlistReader, Limits) {
    std::string nets;
    for (int i = 0; i < 10000; ++i) {
        nets += "N" + std::to_string(i) + "[U1-1]\r\n";
    }
    EXPECT_EQ(Import(nets).NetCount(), 10000);
    FileResult<Document> tooManyNets = ParseNetlist(nets + "X[U1-1]\r\n");
    ASSERT_FALSE(tooManyNets.ok());
    EXPECT_EQ(tooManyNets.error().line, 10001);
    EXPECT_EQ(tooManyNets.error().reason, U("ネットが10000個を超えています。"));

    std::string chips = "N[";
    for (int i = 0; i < 10000; ++i) {
        chips += "C" + std::to_string(i) + "-1,\r\n";
    }
    EXPECT_EQ(Import(chips + "C0-2]").ChipCount(), 10000);
    FileResult<Document> tooManyChips = ParseNetlist(chips + "X-1]");
    ASSERT_FALSE(tooManyChips.ok());
    EXPECT_EQ(tooManyChips.error().line, 10001);
    EXPECT_EQ(tooManyChips.error().reason, U("部品が10000個を超えています。"));

    // Pin 32767 alone completes to pins 1 to 32767, the most a chip can hold, so Pins[32766] is
    // the last.
    const Document full = Import("N[U1-32767]");
    EXPECT_EQ(full.Chips[0].PinCount(), 32767);
    EXPECT_EQ(full.Chips[0].Pins[32766], (ChipPin{u"32767", u"N"}));
    FileResult<Document> completionTooMany = ParseNetlist("N[U1-A,\r\nU1-32767,U1-0]");
    ASSERT_FALSE(completionTooMany.ok());
    EXPECT_EQ(completionTooMany.error().line, 2);
    EXPECT_EQ(completionTooMany.error().reason,
              U("部品「U1」のピンが、抜けている番号を補うと32767本を超えます。"));

    // Completion could make a few hundred bytes ask for millions of pins.
    std::string wide = "N[";
    // 100 chips each completed to 30000 pins would make 3000000 pins, past the total of 2000000.
    for (int i = 0; i < 100; ++i) {
        wide += "C" + std::to_string(i) + "-30000,";
    }
    FileResult<Document> tooManyPins = ParseNetlist(wide + "Z-1]");
    ASSERT_FALSE(tooManyPins.ok());
    EXPECT_EQ(tooManyPins.error().kind, FileErrorKind::LimitExceeded);
    EXPECT_EQ(tooManyPins.error().reason, U("ピンが全部で2000000本を超えます。"));
}

TEST(NetlistReader, ManyChipsAndPinsStayFast) {
    // 10000 chips of 20 pins, all in reverse order: sorting and look-up must not be quadratic.
    std::string text;
    // Nets run from P20 down to P1, and each lists C9999 down to C0, so chips and pins both arrive
    // in the reverse of sorted order.
    for (int pin = 20; pin >= 1; --pin) {
        text += "P" + std::to_string(pin) + "[";
        for (int chip = 9999; chip >= 0; --chip) {
            text +=
                "C" + std::to_string(chip) + "-" + std::to_string(pin) + (chip ? ",\r\n" : "]\r\n");
        }
    }
    const Document document = Import(text);
    ASSERT_EQ(document.ChipCount(), 10000);
    EXPECT_EQ(document.Chips[0].Name, u"C0");
    EXPECT_EQ(document.Chips[1].Name, u"C1");
    // Code-unit order puts C10 right after C1 and before C2.
    EXPECT_EQ(document.Chips[2].Name, u"C10");
    EXPECT_EQ(document.Chips[0].Pins[0], (ChipPin{u"1", u"P1"}));
    EXPECT_EQ(document.Chips[0].Pins[19], (ChipPin{u"20", u"P20"}));
}

TEST(ReadNetlistFile, ErrorsCarryThePathAndLine) {
    TempFolder folder;
    const auto path = folder.path() / "board.NET";
    WriteBytes(path, "A[U1-1]\r\nB[U1]\r\n");
    const FileResult<Document> document = ReadNetlistFile(U(path.string()));
    ASSERT_FALSE(document.ok());
    EXPECT_EQ(FileErrorMessage(document.error()),
              U("ファイル「" + path.string() +
                "」を読み込めません。\r\n2行目: "
                "「U1」に「-」がありません（部品名-ピン名の形で書きます）。"));
}

}  // namespace
}  // namespace kavrel::test
