/*
 * Tests AddChip and DeleteChip on documents built from unconnected chips. AddChip places one chip
 * or a numbered series in the chip table. Before replacing chips of the same names it asks through
 * an OverwriteQuestion, and it returns a code with the 1-based position of the first new chip.
 * DeleteChip removes a run of chips found by position or by text. Each refusal is checked to leave
 * the document unchanged, and Answer counts how often the question is put.
 */
#include "model/chip_operations.h"

#include <gtest/gtest.h>

#include <vector>

#include "document_fixture.h"
#include "model/serial_names.h"
#include "model/text_columns.h"

namespace kavrel::test {
namespace {

using Names = std::vector<std::u16string>;

// Counts the overwrite questions and answers them with a fixed reply.
struct Answer {
    bool yes;
    int asked = 0;
    // The returned question captures this, so the Answer must outlive every call that may ask it.
    OverwriteQuestion Question() {
        return [this] {
            ++asked;
            return yes;
        };
    }
};

// Chips in the given order, each built by UnconnectedChip with pinCount pins; the net table stays
// empty.
Document ChipsNamed(const Names& names, int32_t pinCount = 2) {
    Document document;
    for (const std::u16string& name : names) {
        document.Chips.push_back(UnconnectedChip(name, pinCount));
    }
    return document;
}

// Names X00001 up to the count with one pin each, so the table holds count chips whose names sort
// in number order.
Document FullChipTable(int32_t count) {
    Document document;
    document.Chips.reserve(static_cast<size_t>(count));
    for (int32_t i = 1; i <= count; ++i) {
        document.Chips.push_back(UnconnectedChip(u"X" + ZeroPadded(i, 5), 1));
    }
    return document;
}

TEST(AddChip, RefusalsChangeNothingAndAskNothing) {
    struct Case {
        const char* what;
        int32_t existing;
        std::u16string name;
        int16_t pinCount;
        int16_t addCount;
        int16_t code;
    };
    // Read from pairs of cases, the checks run in this order: full table, empty name, pin count,
    // add count. A series whose name has no trailing digit gives -6, and a full-width digit does
    // not count as one. -1 covers a trailing number or total that is too large. The first case has
    // 9999 chips and one free place: X09999, X10000 is refused even though X09999 would only be
    // replaced, because the whole series counts against the free places.
    const Case cases[] = {
        {"series larger than the free places, even replacing", 9999, u"X09999", 1, 2, -2},
        {"no free place", 10000, u"A", 1, 1, -2},
        {"full table is checked before the name", 10000, u"", 0, 1, -2},
        {"empty name", 0, u"", 1, 1, -3},
        {"empty name before pin count", 0, u"", 0, 0, -3},
        {"no pins", 0, u"U1", 0, 1, -4},
        {"negative pins", 0, u"U1", -5, 1, -4},
        {"pin count before add count", 0, u"U1", 0, 0, -4},
        {"add count 0", 0, u"U1", 1, 0, -5},
        {"negative add count", 0, u"U1", 1, -3, -5},
        {"series without trailing digit", 0, u"CN", 1, 2, -6},
        {"series with a full-width digit", 0, u"C\uFF11", 1, 2, -6},
        {"trailing number above 32 bits", 0, u"R2147483648", 1, 1, -1},
        {"very long trailing number", 0, u"R99999999999999999999999", 1, 3, -1},
        {"series passing 2147483647", 0, u"C2147483646", 1, 3, -1},
        // Refused before anything is allocated: 10000 chips of 32767 pins would be gigabytes.
        {"one pin over 2000000 new pins", 0, u"C00001", 201, 9951, -1},
    };
    // The last case asks for 201 × 9951 = 2000151 new pins, above the 10000 × 200 = 2000000 that
    // FillsTheTableToCapacity accepts.
    for (const Case& c : cases) {
        Document document = FullChipTable(c.existing);
        // The GND net lets the comparison with before cover the net table as well.
        document.Nets = NetsNamed({u"GND"});
        const Document before = document;
        // The answer would be yes, but every refusal must come before any question.
        Answer answer{true};
        EXPECT_EQ(AddChip(document, c.name, c.pinCount, c.addCount, answer.Question()),
                  (AddChipResult{AddChipCode(c.code), 0}))
            << c.what;
        EXPECT_EQ(document, before) << c.what;
        EXPECT_EQ(answer.asked, 0) << c.what;
    }
}

// Positions follow the code-unit order of names. R10 goes between R1 and R2 at 2, and CN comes
// after C1 because '1' sorts before 'N'. Lower-case r1 comes after every upper-case name at 5, and
// Z2147483647 lands at 6, just before it.
TEST(AddChip, SingleChipsInBinaryOrder) {
    Document document;
    Answer answer{true};
    // A single chip gets pins named 1 to pinCount with empty net fields and is not selected.
    EXPECT_EQ(AddChip(document, u"U1", 14, 1, answer.Question()),
              (AddChipResult{AddChipCode::Added, 1}));
    ASSERT_EQ(document.ChipCount(), 1);
    const Chip& u1 = document.ChipAt(1);
    ASSERT_EQ(u1.PinCount(), 14);
    for (int32_t p = 1; p <= 14; ++p) {
        EXPECT_EQ(u1.Pins[static_cast<size_t>(p - 1)], (ChipPin{DecimalText(p), u""}));
    }
    EXPECT_FALSE(u1.Selected);

    document = ChipsNamed({u"R1", u"R2"});
    EXPECT_EQ(AddChip(document, u"R10", 1, 1, answer.Question()),
              (AddChipResult{AddChipCode::Added, 2}));
    EXPECT_EQ(AddChip(document, u"C1", 1, 1, answer.Question()),
              (AddChipResult{AddChipCode::Added, 1}));
    EXPECT_EQ(AddChip(document, u"r1", 1, 1, answer.Question()),
              (AddChipResult{AddChipCode::Added, 5}));
    EXPECT_EQ(AddChip(document, u"CN", 1, 1, answer.Question()),
              (AddChipResult{AddChipCode::Added, 2}));
    // A name with 2147483647 fits; leading zeros do not count towards the value.
    EXPECT_EQ(AddChip(document, u"Z2147483647", 1, 1, answer.Question()),
              (AddChipResult{AddChipCode::Added, 6}));
    EXPECT_EQ(AddChip(document, u"Z000000000000000000001", 1, 1, answer.Question()).Code,
              AddChipCode::Added);
    // Z000000000000000000001 sorts before Z2147483647 because '0' sorts before '2'.
    EXPECT_EQ(ChipNames(document), (Names{u"C1", u"CN", u"R1", u"R10", u"R2",
                                          u"Z000000000000000000001", u"Z2147483647", u"r1"}));
    EXPECT_EQ(answer.asked, 0);
}

// A series goes in as one block at the place of its first name, so C100 follows C99 even though
// "C100" alone would sort before "C98". The number keeps the digit width of the first name and
// grows past it when needed: C0998 leads to C1000, and U9 to U10. Only the trailing digits step,
// so R1A0 is followed by R1A1.
TEST(AddChip, SeriesIsOneBlockInSeriesOrder) {
    struct Case {
        Names existing;
        std::u16string first;
        int16_t addCount;
        int16_t index;
        Names result;
    };
    const Case cases[] = {
        {{}, u"C001", 3, 1, {u"C001", u"C002", u"C003"}},
        {{u"A1", u"D1"}, u"C98", 3, 2, {u"A1", u"C98", u"C99", u"C100", u"D1"}},
        {{}, u"C0998", 3, 1, {u"C0998", u"C0999", u"C1000"}},
        {{}, u"U9", 2, 1, {u"U9", u"U10"}},
        {{u"R1"}, u"R1A0", 2, 2, {u"R1", u"R1A0", u"R1A1"}},
    };
    for (const Case& c : cases) {
        Document document = ChipsNamed(c.existing, 1);
        Answer answer{true};
        EXPECT_EQ(AddChip(document, c.first, 2, c.addCount, answer.Question()),
                  (AddChipResult{AddChipCode::Added, c.index}))
            << Text(c.first);
        EXPECT_EQ(ChipNames(document), c.result) << Text(c.first);
        EXPECT_EQ(answer.asked, 0);
    }
}

// One question covers the whole series, though two names already exist. Declining gives Declined,
// position 0 and no change. Accepting gives Replaced with the block's position, and U2 and U3 come
// back with three fresh pins and no nets, while the net table keeps GND and VCC.
TEST(AddChip, ReplacingAsksFirst) {
    Document document = ChipsNamed({u"A1", u"U2", u"U3", u"V1"});
    document.ChipAt(2).Pins[0].NetName = u"GND";
    document.ChipAt(3).Pins[1].NetName = u"VCC";
    document.Nets = NetsNamed({u"GND", u"VCC"});
    const Document before = document;

    Answer no{false};
    EXPECT_EQ(AddChip(document, u"U1", 3, 3, no.Question()),
              (AddChipResult{AddChipCode::Declined, 0}));
    EXPECT_EQ(no.asked, 1);
    EXPECT_EQ(document, before);

    Answer yes{true};
    EXPECT_EQ(AddChip(document, u"U1", 3, 3, yes.Question()),
              (AddChipResult{AddChipCode::Replaced, 2}));
    EXPECT_EQ(yes.asked, 1);
    EXPECT_EQ(ChipNames(document), (Names{u"A1", u"U1", u"U2", u"U3", u"V1"}));
    for (int32_t position = 2; position <= 4; ++position) {
        EXPECT_EQ(document.ChipAt(position).Pins, UnconnectedChip(u"", 3).Pins);
    }
    EXPECT_EQ(document.Nets, before.Nets);
}

// The replaced chip stays at position 2 with the new pin count and no connections; its former net
// stays in the table.
TEST(AddChip, ReplacingOneChipKeepsItsPlace) {
    Document document = ChipsNamed({u"C1", u"U1", u"U2"});
    document.ChipAt(2).Pins[0].NetName = u"GND";
    document.Nets = NetsNamed({u"GND"});
    Answer yes{true};
    EXPECT_EQ(AddChip(document, u"U1", 4, 1, yes.Question()),
              (AddChipResult{AddChipCode::Replaced, 2}));
    EXPECT_EQ(ChipNames(document), (Names{u"C1", u"U1", u"U2"}));
    EXPECT_EQ(document.ChipAt(2), UnconnectedChip(u"U1", 4));
    EXPECT_EQ(document.NetCount(), 1);
}

// Only chips named like a new chip are replaced: none outside the series is lost, and a series
// whose names are not adjacent in the table leaves no second chip of the same name.
TEST(AddChip, ReplacesExactlyTheSeriesNames) {
    struct Case {
        const char* what;
        Names existing;
        std::u16string first;
        int16_t addCount;
        AddChipResult result;
        Names after;
    };
    // In the first case U10 sorts between U1 and U2 but is not a series name, so it survives: the
    // block U1 to U3 goes in at position 1 and U10 ends up behind it. In the third case C100 is
    // removed from position 2, and the block is placed after C2 because "C98" sorts after "C2",
    // which is position 3 once C100 is gone.
    const Case cases[] = {
        {"U10 lies between U1 and U3 but is kept",
         {u"U10", u"U2", u"U3"},
         u"U1",
         3,
         {AddChipCode::Replaced, 1},
         {u"U1", u"U2", u"U3", u"U10"}},
        {"C99 after the insertion place",
         {u"C98", u"C99", u"D1"},
         u"C98",
         3,
         {AddChipCode::Replaced, 1},
         {u"C98", u"C99", u"C100", u"D1"}},
        {"C100 before the insertion place",
         {u"A1", u"C100", u"C2", u"D1"},
         u"C98",
         3,
         {AddChipCode::Replaced, 3},
         {u"A1", u"C2", u"C98", u"C99", u"C100", u"D1"}},
    };
    for (const Case& c : cases) {
        Document document = ChipsNamed(c.existing, 1);
        Answer yes{true};
        EXPECT_EQ(AddChip(document, c.first, 1, c.addCount, yes.Question()), c.result) << c.what;
        EXPECT_EQ(ChipNames(document), c.after) << c.what;
        EXPECT_EQ(yes.asked, 1) << c.what;
    }
}

// Z1 keeps its flag when the three new chips push it from 2 to 5, and the new chips come in
// unselected.
TEST(AddChip, SelectionFlagsMoveWithTheirChips) {
    Document document = ChipsNamed({u"A1", u"Z1"});
    document.ChipAt(2).Selected = true;
    Answer yes{true};
    EXPECT_EQ(AddChip(document, u"M1", 1, 3, yes.Question()),
              (AddChipResult{AddChipCode::Added, 2}));
    const std::vector<bool> selected = {false, false, false, false, true};
    for (int32_t position = 1; position <= 5; ++position) {
        EXPECT_EQ(document.ChipAt(position).Selected, selected[static_cast<size_t>(position - 1)]);
    }
}

TEST(AddChip, FillsTheTableToCapacity) {
    Document document;
    Answer yes{true};
    // 10000 chips of 200 pins: exactly the most pins one addition may create.
    EXPECT_EQ(AddChip(document, u"C00001", 200, 10000, yes.Question()),
              (AddChipResult{AddChipCode::Added, 1}));
    ASSERT_EQ(document.ChipCount(), 10000);
    EXPECT_EQ(document.ChipAt(10000).Name, u"C10000");
    EXPECT_EQ(document.ChipAt(10000).PinCount(), 200);
    // With 10000 chips, another add is refused as TableFull without a question, even though C00001
    // exists and would only be replaced.
    EXPECT_EQ(AddChip(document, u"C00001", 1, 1, yes.Question()),
              (AddChipResult{AddChipCode::TableFull, 0}));
    EXPECT_EQ(yes.asked, 0);
}

TEST(DeleteChip, CodesAndRemovedRun) {
    struct Case {
        EntryRef chip;
        int16_t count;
        int16_t result;
        Names after;
    };
    const Names all = {u"C1", u"C2", u"C3", u"C4"};
    // Each result is either the number of chips removed from the start or a code. A run past the
    // end, a position below 1 and a number beyond the table give -2. A count below 1 gives -4 and
    // is checked before the position, as Position(5) with 0 shows. Text naming no chip gives -3
    // even with count 0, so the lookup comes first. " 1" is taken as position 1, so all four chips
    // go.
    const Case cases[] = {
        {EntryRef::Position(3), 2, 2, {u"C1", u"C2"}},
        {EntryRef::FromText(u"C2"), 1, 1, {u"C1", u"C3", u"C4"}},
        {EntryRef::FromText(u" 1"), 4, 4, {}},
        {EntryRef::Position(4), 2, -2, all},
        {EntryRef::Position(0), 1, -2, all},
        {EntryRef::Position(-1), 1, -2, all},
        {EntryRef::FromText(u"40000"), 1, -2, all},
        {EntryRef::Position(5), 0, -4, all},
        {EntryRef::Position(1), 0, -4, all},
        {EntryRef::Position(1), -1, -4, all},
        {EntryRef::FromText(u"C9"), 1, -3, all},
        {EntryRef::FromText(u"C9"), 0, -3, all},
        {EntryRef::FromText(u""), 1, -3, all},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Document document = ChipsNamed(all);
        document.Nets = NetsNamed({u"GND"});
        const DeleteChipResult result = DeleteChip(document, cases[i].chip, cases[i].count);
        // The documented number: the count removed, or the refusal's code.
        EXPECT_EQ(result.Code == DeleteChipCode::Deleted ? result.Count : Number(result.Code),
                  cases[i].result)
            << "case " << i;
        EXPECT_EQ(ChipNames(document), cases[i].after) << "case " << i;
        // Deleting chips leaves the net table alone in every case here.
        EXPECT_EQ(document.NetCount(), 1);
    }
}

}  // namespace
}  // namespace kavrel::test
