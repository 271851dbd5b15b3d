#include "textout/net_numbering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_builder.h"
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

}  // namespace
}  // namespace kavrel::test
