/*
 * Checks the text-to-number readers. A number may have a sign, spaces around it and a fraction.
 * Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. ReadInt16 gives
 * no value outside -32768..32767, and ReadInt64 and ReadNumber take wider values and keep
 * fractions.
 */
#include "model/numeric_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kavrel {
namespace {

struct NumberCase {
    std::u16string text;
    std::optional<int16_t> int16;
};

TEST(ReadNumber, AcceptsOnlyTheOneNumberForm) {
    // A tab, an ideographic space or a full-width digit makes the text no number, as do exponents,
    // hex and doubled or trailing signs.
    const NumberCase cases[] = {
        {u"12", 12},       {u" 3", 3},          {u"3 ", 3},     {u"-1", -1},     {u"+7", 7},
        {u"2.5", 2},       {u"3.5", 4},         {u".5", 0},     {u"1.", 1},      {u"007", 7},
        {u"32767", 32767}, {u"-32768", -32768}, {u"32768", {}}, {u"40000", {}},  {u"", {}},
        {u" ", {}},        {u"abc", {}},        {u"1a", {}},    {u"1 2", {}},    {u".", {}},
        {u"-", {}},        {u"1e3", {}},        {u"0x10", {}},  {u"\uFF11", {}}, {u"\u30001", {}},
        {u"--1", {}},      {u"1-", {}},         {u"\t1", {}},
    };
    for (const auto& c : cases) {
        // The message narrows each char16_t to char, which is enough to name a failing ASCII row.
        EXPECT_EQ(ReadInt16(c.text), c.int16) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(ReadNumber, WideValuesAndRounding) {
    EXPECT_EQ(ReadInt64(u"40001"), 40001);
    EXPECT_EQ(ReadInt64(u"2147483648"), 2147483648LL);
    EXPECT_EQ(ReadInt64(u"-2.5"), -2);
    // Twenty-three digits overflow int64, so the reader gives no value instead of a clipped one.
    EXPECT_EQ(ReadInt64(u"99999999999999999999999"), std::nullopt);
    EXPECT_EQ(ReadNumber(u" 2.25 "), 2.25);
}

}  // namespace
}  // namespace kavrel
