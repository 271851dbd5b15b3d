/*
 * Tests CheckDocument through what the check window lists: each finding becomes its FindingLine in
 * UTF-8, together with the net, chip and pin a jump goes to. A table of documents gives the exact
 * findings each must yield, in order, so any finding that is added, lost or moved fails its case.
 * Two further tests cover the 20-pin cut of a long pin list and the totals text.
 */
#include "check/net_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/unicode.h"
#include "support/document_builders.h"

namespace kavrel::test {
namespace {

// A finding as the window lists it, with the place a jump goes to.
struct Shown {
    std::string line;
    // Places are 1-based, and 0 means no place of that kind. For example, a finding about a net
    // name carries chip 0 and pin 0.
    int32_t net = 0;
    int32_t chip = 0;
    int32_t pin = 0;

    bool operator==(const Shown&) const = default;
};

// gtest prints a mismatching Shown with this, so a failure shows both the line and its place.
void PrintTo(const Shown& shown, std::ostream* os) {
    *os << shown.line << " (net " << shown.net << ", chip " << shown.chip << ", pin " << shown.pin
        << ")";
}

std::vector<Shown> ShownFindings(const Document& document) {
    std::vector<Shown> shown;
    for (const Finding& finding : CheckDocument(document)) {
        shown.push_back(
            {Utf16ToUtf8(FindingLine(finding)), finding.net, finding.chip, finding.pin});
    }
    return shown;
}

struct CheckCase {
    const char* title;
    Document document;
    std::vector<Shown> expected;
};

class NetCheckTable : public ::testing::TestWithParam<CheckCase> {};

// The whole list is compared, so order matters. The cases put errors before warnings and warnings
// before info.
TEST_P(NetCheckTable, FindsExactlyThese) {
    EXPECT_EQ(ShownFindings(GetParam().document), GetParam().expected);
}

std::vector<CheckCase> Cases() {
    // In the trimmed-names case, the second "A" is net 3 and " B" is net 4. The pin name "1"
    // appears three times on U1, at pins 1, 3 and 4, and is reported once, at pin 3.
    return {
        {"a sound board has no findings",
         {{ChipWithPins(u"U1", {u"GND", u"VCC"}), ChipWithPins(u"C1", {u"VCC", u"GND"})},
          NetsNamed({u"GND", u"VCC"})},
         {}},
        {"an empty document has no findings", {}, {}},
        {"a pin on a net that is not registered",
         {{ChipWithPins(u"U1", {u"GND", u"VCC"}), ChipWithPins(u"C1", {u"GND", u"VCC"})},
          NetsNamed({u"GND"})},
         {{"エラー: 部品「U1」のピン「2」のネット「VCC」は登録されていません。", 0, 1, 2},
          {"エラー: 部品「C1」のピン「2」のネット「VCC」は登録されていません。", 0, 2, 2}}},
        {"a pin name twice on one chip, reported once at its second pin",
         {{ChipWithNamedPins(u"U1", {{u"1", u"A"}, {u"2", u"A"}, {u"1", u"B"}, {u"1", u"B"}}),
           ChipWithPins(u"U2", {u"A", u"B"})},
          NetsNamed({u"A", u"B"})},
         {{"エラー: 部品「U1」に名前が「1」のピンが3本あります。", 0, 1, 3}}},
        {"net names equal as written or once blanks are trimmed",
         {{ChipWithPins(u"U1", {u"A", u"A", u"B", u"B", u" B"}),
           ChipWithPins(u"U2", {u"A", u" B"})},
          NetsNamed({u"A", u"B", u"A", u" B"})},
         {{"エラー: ネット名「A」が2つあります。", 3, 0, 0},
          {"エラー: ネット名「B」と「 B」は、前後の空白を除くと同じ名前になります。", 4, 0, 0}}},
        {"names the files cannot hold",
         {{ChipWithPins(u"U-1", {u"A", u"A"}), ChipWithNamedPins(u"U2", {{u"1,2", u"A"}}),
           ChipWithPins(u"", {u"A"}), ChipWithNamedPins(u"U3", {{u"\u2460", u"A"}})},
          NetsNamed({u"A", u"B[1]", u"  ", u"X\r\nY"})},
         {{"エラー: ネット名「B[1]」に「[」が含まれています。", 2, 0, 0},
          {"エラー: 空白だけのネット名「  」があります。", 3, 0, 0},
          {"エラー: ネット名「X↵Y」に改行が含まれています。", 4, 0, 0},
          {"エラー: 部品名「U-1」に「-」が含まれています。", 0, 1, 0},
          {"エラー: 部品「U2」のピン名「1,2」に「,」が含まれています。", 0, 2, 1},
          {"エラー: 名前のない部品があります。", 0, 3, 0},
          {"警告: ネット「B[1]」にはピンがありません。", 2, 0, 0},
          {"警告: ネット「  」にはピンがありません。", 3, 0, 0},
          {"警告: ネット「X↵Y」にはピンがありません。", 4, 0, 0}}},
        {"nets with no pin and with one pin; NC may hold one",
         {{ChipWithPins(u"U1", {u"A", u"B", u"NC"}), ChipWithPins(u"U2", {u"A"})},
          NetsNamed({u"A", u"B", u"C", u"NC"})},
         {{"警告: ネット「C」にはピンがありません。", 3, 0, 0},
          {"警告: ネット「B」のピンは「U1-2」の1本だけです。", 2, 1, 2},
          {"情報: 部品「U1」のNCピン（1本）: 3", 0, 1, 3}}},
        {"unconnected pins, one finding per chip, and a chip without pins",
         {{ChipWithPins(u"U1", {u"", u"A", u"", u""}), ChipWithPins(u"U2", {u"A"}),
           Chip{u"J1", {}, false}},
          NetsNamed({u"A"})},
         {{"警告: 部品「U1」の未接続ピン（3本）: 1, 3, 4", 0, 1, 1},
          {"警告: 部品「J1」にはピンがありません。", 0, 3, 0}}},
        {"pins on NC without a registered NC net, and automatic names",
         {{ChipWithPins(u"U1", {u"NC", u"U1-2", u"X"}), ChipWithPins(u"U2", {u"U1-2", u"X"})},
          {Net{u"U1-2", false}, Net{u"X", true}}},
         {{"情報: 部品「U1」のNCピン（1本）: 1", 0, 1, 1},
          {"情報: ネット「U1-2」は自動作成された名前のままです。", 1, 0, 0},
          {"情報: ネット「X」は自動作成された名前のままです。", 2, 0, 0}}},
    };
}

// Cases are named by index, because gtest names allow only letters, digits and underscores, and
// the titles hold blanks.
INSTANTIATE_TEST_SUITE_P(Kinds, NetCheckTable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<CheckCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

TEST(NetCheck, ListsTwentyPinsOfAChipAndCountsAll) {
    const Document document{{UnconnectedChip(u"U1", 25)}, {}};
    const std::vector<Finding> findings = CheckDocument(document);
    ASSERT_EQ(findings.size(), 1u);
    // The finding keeps all 25 pins even though its message lists only the first 20 and ends with
    // "…".
    EXPECT_EQ(findings[0].pins.size(), 25u);
    EXPECT_EQ(Utf16ToUtf8(findings[0].message),
              "部品「U1」の未接続ピン（25本）: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, "
              "16, 17, 18, 19, 20, …");
}

TEST(NetCheck, CodePageAndTotals) {
    const Document document{{ChipWithPins(u"U\u2603", {u"A", u"A"})}, NetsNamed({u"A"})};
    const std::vector<Finding> findings = CheckDocument(document);
    ASSERT_EQ(findings.size(), 1u);
    // message is the bare text without a severity label; as the table shows, FindingLine is what
    // adds the "エラー:" prefix.
    EXPECT_EQ(Utf16ToUtf8(findings[0].message),
              "部品名「U☃」の文字「☃」（U+2603）はファイルに保存できません。");
    EXPECT_EQ(Utf16ToUtf8(TotalsText(CountFindings(findings))), "エラー 1件、警告 0件、情報 0件");
}

}  // namespace
}  // namespace kavrel::test
