/*
 * Checks the small text helpers. They count serial names up, split and pad trailing digits, align,
 * pad and cut text columns, and decide which names a chip or a net may carry.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "document_fixture.h"
#include "model/name_rules.h"
#include "model/serial_names.h"
#include "model/text_columns.h"

namespace kavrel::test {
namespace {

TEST(NextSerialName, CountsTheTrailingDigitsUp) {
    // Only the trailing ASCII digits count. Their width is kept (N009 to N010, N0099 to N0100) and
    // grows on a carry (N9 to N10). A name without digits gets a 1 appended. The last two rows
    // carry past the int64 maximum and past twenty nines.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"N009", u"N010"},
        {u"N9", u"N10"},
        {u"VCC", u"VCC1"},
        {u"U2A", u"U2A1"},
        {u"123", u"124"},
        {u"0", u"1"},
        {u"N0099", u"N0100"},
        {u"", u"1"},
        {u"R\uFF19", u"R\uFF191"},  // a full-width digit is no digit
        {u"N32767", u"N32768"},
        {u"N9223372036854775807", u"N9223372036854775808"},
        {u"N99999999999999999999", u"N100000000000000000000"},
    };
    for (const auto& [name, next] : cases) {
        EXPECT_EQ(NextSerialName(name), next) << Text(name);
    }
}

TEST(SerialNames, SplitValueAndPadding) {
    const TrailingDigits split = SplitTrailingDigits(u"C0998");
    EXPECT_EQ(split.Prefix, u"C");
    EXPECT_EQ(split.Digits, u"0998");
    EXPECT_EQ(SplitTrailingDigits(u"CN").Digits, u"");
    EXPECT_EQ(SplitTrailingDigits(u"42").Prefix, u"");

    constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
    // DigitValue gives -1 for empty digits or a value above the limit. Leading zeros do not count,
    // so twenty-six digits can still give 1.
    EXPECT_EQ(DigitValue(u"0998", kLimit), 998);
    EXPECT_EQ(DigitValue(u"2147483647", kLimit), kLimit);
    EXPECT_EQ(DigitValue(u"2147483648", kLimit), -1);
    EXPECT_EQ(DigitValue(u"00000000000000000000000001", kLimit), 1);
    EXPECT_EQ(DigitValue(u"", kLimit), -1);

    EXPECT_EQ(ZeroPadded(7, 3), u"007");
    // ZeroPadded never cuts: 1000 stays four digits at width 3, and 0 at width 0 still shows one
    // digit.
    EXPECT_EQ(ZeroPadded(1000, 3), u"1000");
    EXPECT_EQ(ZeroPadded(0, 0), u"0");
}

TEST(TextColumns, AlignPadAndCut) {
    EXPECT_EQ(RightAligned(0, 5), u"    0");
    EXPECT_EQ(RightAligned(10000, 4), u"10000");
    EXPECT_EQ(RightAligned(-12, 4), u" -12");
    EXPECT_EQ(DecimalText(std::numeric_limits<int64_t>::min()), u"-9223372036854775808");

    EXPECT_EQ(PaddedRight(u"GND", 14), u"GND           ");
    EXPECT_EQ(PaddedRight(u"VERY_LONG_NET_NAME", 14), u"VERY_LONG_NET_NAME");
    EXPECT_EQ(PaddedRight(u"\u96FB\u6E90", 4), u"\u96FB\u6E90  ");  // full-width counts as one

    EXPECT_EQ(CutTo(u"U2003-LONGPINNAME", 16), u"U2003-LONGPINNAM");
    EXPECT_EQ(CutTo(u"U1-1", 16), u"U1-1");
    // A negative width cuts to nothing, while FittedTo both pads and cuts to the same width.
    EXPECT_EQ(CutTo(u"U1-1", -1), u"");
    EXPECT_EQ(FittedTo(u"U2003-2", 16), u"U2003-2         ");
    EXPECT_EQ(FittedTo(u"U2003-LONGPINNAME", 16), u"U2003-LONGPINNAM");
}

TEST(NameRules, WhatTheFilesCanCarry) {
    struct Case {
        std::u16string name;
        bool chip;
        bool net;
    };
    const Case cases[] = {
        {u"U1", true, true},    {u"", false, false},     {u"U-1", false, true},
        {u"A,B", false, false}, {u"N[1]", true, false},  {u"N]", true, false},
        {u"A\r", false, false}, {u"A\nB", false, false}, {u"\u96FB\u6E90 1", true, true},
        {u"5", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsStorableChipName(c.name), c.chip) << Text(c.name);
        EXPECT_EQ(IsStorableNetName(c.name), c.net) << Text(c.name);
    }
}

}  // namespace
}  // namespace kavrel::test
