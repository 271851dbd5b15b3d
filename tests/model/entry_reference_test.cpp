/*
 * Checks how EntryRef turns text into either a table position or a name, and how ResolveChip and
 * ResolveNet look up either kind in a document's chip and net tables. Each test walks a table of
 * cases and tags any failure with the input text or the case index.
 */
#include "model/entry_reference.h"

#include <gtest/gtest.h>

#include <limits>

#include "document_fixture.h"

namespace kavrel::test {
namespace {

// Numeric text becomes a position. The cases show halves going to the even neighbour (2.5 gives 2,
// 3.5 gives 4) and -0.4 rounding to 0. A leading blank is accepted, and values beyond int32_t
// clamp to its limits instead of wrapping.
TEST(EntryRef, TextThatReadsAsANumberIsAPosition) {
    struct Case {
        std::u16string text;
        int32_t position;
    };
    const Case cases[] = {
        {u"12", 12},
        {u" 3", 3},
        {u"-1", -1},
        {u"0", 0},
        {u"2.5", 2},
        {u"3.5", 4},
        {u"-0.4", 0},
        {u"40000", 40000},
        {u"99999999999999", std::numeric_limits<int32_t>::max()},
        {u"-99999999999999", std::numeric_limits<int32_t>::min()},
        {u"9999999999999999999999999999999999999999999", std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        const EntryRef ref = EntryRef::FromText(c.text);
        ASSERT_TRUE(ref.IsPosition()) << Text(c.text);
        EXPECT_EQ(ref.PositionValue(), c.position) << Text(c.text);
    }
}

// Text that does not parse as a plain number stays a name, kept exactly as given. That includes
// the empty string, a lone blank, exponent notation, a fullwidth digit and a name with a trailing
// blank.
TEST(EntryRef, OtherTextIsAName) {
    for (const std::u16string text : {u"", u" ", u"U1", u"1a", u"1e3", u"\uFF11", u"GND "}) {
        const EntryRef ref = EntryRef::FromText(text);
        ASSERT_FALSE(ref.IsPosition()) << Text(text);
        EXPECT_EQ(ref.NameValue(), text);
    }
}

// Positions are 1-based and checked against each table's own size, so position 3 exists among the
// three chips but not among the two nets. Names match exactly and case-sensitively, the first of
// the two U1 chips wins, and any failed lookup reports position 0.
TEST(EntryRef, ResolvesPositionsAndFirstExactName) {
    Document document;
    document.Chips = {ChipWithPins(u"U1", {}), ChipWithPins(u"5", {}), ChipWithPins(u"U1", {})};
    document.Nets = NetsNamed({u"GND", u"gnd"});

    struct Case {
        EntryRef ref;
        EntryLookup chipOutcome;
        int32_t chipPosition;
        EntryLookup netOutcome;
        int32_t netPosition;
    };
    const Case cases[] = {
        {EntryRef::Position(1), EntryLookup::kFound, 1, EntryLookup::kFound, 1},
        {EntryRef::Position(3), EntryLookup::kFound, 3, EntryLookup::kOutsideTable, 0},
        {EntryRef::Position(0), EntryLookup::kOutsideTable, 0, EntryLookup::kOutsideTable, 0},
        {EntryRef::Position(-1), EntryLookup::kOutsideTable, 0, EntryLookup::kOutsideTable, 0},
        {EntryRef::FromText(u"40000"), EntryLookup::kOutsideTable, 0, EntryLookup::kOutsideTable,
         0},
        {EntryRef::FromText(u"U1"), EntryLookup::kFound, 1, EntryLookup::kNameNotFound, 0},
        {EntryRef::FromText(u"gnd"), EntryLookup::kNameNotFound, 0, EntryLookup::kFound, 2},
        {EntryRef::FromText(u""), EntryLookup::kNameNotFound, 0, EntryLookup::kNameNotFound, 0},
        // A chip named 5 cannot be reached by its name: the text is position 5.
        {EntryRef::FromText(u"5"), EntryLookup::kOutsideTable, 0, EntryLookup::kOutsideTable, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const ResolvedEntry chip = ResolveChip(document, cases[i].ref);
        const ResolvedEntry net = ResolveNet(document, cases[i].ref);
        EXPECT_EQ(chip.Outcome, cases[i].chipOutcome) << "case " << i;
        EXPECT_EQ(chip.Position, cases[i].chipPosition) << "case " << i;
        EXPECT_EQ(net.Outcome, cases[i].netOutcome) << "case " << i;
        EXPECT_EQ(net.Position, cases[i].netPosition) << "case " << i;
    }
}

}  // namespace
}  // namespace kavrel::test
