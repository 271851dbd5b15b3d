#include "model/automatic_net_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_fixture.h"
#include "model/unicode.h"

namespace kavrel::test {
namespace {

TEST(FirstFreeNetNumber, OneAboveTheHighestNumberAfterN) {
    struct Case {
        std::vector<std::u16string> names;
        int64_t expected;
    };
    const Case cases[] = {
        {{}, 1},
        {{u"VCC", u"GND", u"NC"}, 1},
        {{u"N0003", u"N12", u"NX", u"U1-1", u"U1-2"}, 13},
        {{u"N12", u"N0003"}, 13},  // the highest wins, whatever the order
        {{u"N40000"}, 40001},      // beyond 16 bits
        {{u"N2147483648"}, 2147483649LL},
        {{u"N0"}, 1},
        {{u"N"}, 1},
        {{u"n5", u"NN5", u"N5A", u"\uFF2E5"}, 1},  // lower case, extra letters, full-width N
        {{u"N-3"}, 1},
        {{u"N 7"}, 8},  // the rest reads as a number by the shared rule
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstFreeNetNumber(NetsNamed(c.names)), c.expected)
            << (c.names.empty() ? "(none)" : Utf16ToUtf8(c.names[0]));
    }
}

TEST(NumberedNetName, AtLeastFourDigitsZeroPadded) {
    EXPECT_EQ(NumberedNetName(1), u"N0001");
    EXPECT_EQ(NumberedNetName(13), u"N0013");
    EXPECT_EQ(NumberedNetName(9999), u"N9999");
    EXPECT_EQ(NumberedNetName(40001), u"N40001");
}

TEST(NumberAutomaticNetNames, RenamesMarkedNetsInTableOrderAndCarriesTheirPins) {
    Document document;
    // "N0003" is taken and "N0002" is the highest plain number below it: numbering starts at 4.
    document.Nets = {Net{u"U1-1", false}, Net{u"N0002", false}, Net{u"GND", false},
                     Net{u"R1-2", true},  Net{u"N0003", false}, Net{u"NC", false}};
    document.Chips = {ChipWithPins(u"U1", {u"U1-1", u"GND", u"U1-1"}),
                      ChipWithPins(u"R1", {u"R1-2", u"NC", u""})};
    MarkAutomaticNetNames(document);
    ASSERT_TRUE(HasAutomaticNetNames(document));

    NumberAutomaticNetNames(document);
    EXPECT_EQ(NetNames(document),
              (std::vector<std::u16string>{u"N0004", u"N0002", u"GND", u"N0005", u"N0003", u"NC"}));
    EXPECT_FALSE(HasAutomaticNetNames(document));
    EXPECT_EQ(document.Chips[0], ChipWithPins(u"U1", {u"N0004", u"GND", u"N0004"}));
    EXPECT_EQ(document.Chips[1], ChipWithPins(u"R1", {u"N0005", u"NC", u""}));
}

TEST(NumberAutomaticNetNames, SkipsNumbersThatAreTaken) {
    Document document;
    // Beyond 2^53 a name reads approximately, so the next number may already be in use.
    document.Nets = {Net{u"N9007199254740993", false}, Net{u"N9007199254740994", false},
                     Net{u"A-1", true}};
    document.Chips = {ChipWithPins(u"A", {u"A-1"})};
    NumberAutomaticNetNames(document);
    EXPECT_NE(document.NetAt(3).Name, u"A-1");
    EXPECT_NE(document.NetAt(3).Name, document.NetAt(1).Name);
    EXPECT_NE(document.NetAt(3).Name, document.NetAt(2).Name);
    EXPECT_EQ(document.Chips[0].Pins[0].NetName, document.NetAt(3).Name);
}

}  // namespace
}  // namespace kavrel::test
