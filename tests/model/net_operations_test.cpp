/*
 * Exercises the net-table operations: adding, renaming, deleting and sorting nets, and clearing
 * pin connections by chip, by net or everywhere. Nets are 1-based records holding a name and an
 * AutoNamed flag, and chip pins refer to nets by name, so renames and deletions must rewrite or
 * blank those pin names. Each operation returns a result code that the tests compare as a number
 * through Number, and every refusal case also checks that the document is left exactly as it was.
 * Sorted placement compares names by UTF-16 code unit, which is why "R10" comes before "R2" and
 * lowercase comes after uppercase.
 */
#include "model/net_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "document_fixture.h"
#include "model/net_pin_count.h"
#include "model/serial_names.h"

namespace kavrel::test {
namespace {

using Names = std::vector<std::u16string>;

Document WithNets(std::initializer_list<std::u16string> names) {
    Document document;
    document.Nets = NetsNamed(names);
    return document;
}

// Fills the net table to kTableCapacity with names N00001 upwards. The zero padding makes
// code-unit order match numeric order, which the reversed-table sort test relies on.
Document FullNetTable() {
    Document document;
    for (int32_t i = 1; i <= kTableCapacity; ++i) {
        document.Nets.push_back({u"N" + ZeroPadded(i, 5), false});
    }
    return document;
}

// Into R1, R2, a sorted R10 lands at position 2 because "R10" sorts before "R2" by code unit. A
// sorted "r" goes to 4, after every uppercase name, and an unsorted add appends at 5. The fourth
// argument is stored as AutoNamed, as the NetAt check shows.
TEST(AddNet, SortedInsertOrAppend) {
    Document sorted;
    Document appended;
    for (const std::u16string name : {u"GND", u"VCC", u"AGND"}) {
        EXPECT_EQ(AddNet(sorted, name, true, false).Code, AddNetCode::Added);
        EXPECT_EQ(AddNet(appended, name, false, false).Code, AddNetCode::Added);
    }
    EXPECT_EQ(NetNames(sorted), (Names{u"AGND", u"GND", u"VCC"}));
    EXPECT_EQ(NetNames(appended), (Names{u"GND", u"VCC", u"AGND"}));

    Document document = WithNets({u"R1", u"R2"});
    EXPECT_EQ(AddNet(document, u"R10", true, true).Position, 2);
    EXPECT_EQ(document.NetAt(2), (Net{u"R10", true}));
    EXPECT_EQ(AddNet(document, u"r", true, false).Position, 4);
    EXPECT_EQ(AddNet(document, u"A", false, false).Position, 5);
}

// The sorted walk stops at the first greater name and does not hold the end of the table for NC. P
// finds no greater name and lands after NC at 4, while M stops in front of NC at 3.
TEST(AddNet, PlacesNamesAfterTheLastNc) {
    Document document = WithNets({u"A", u"B", u"NC"});
    EXPECT_EQ(AddNet(document, u"P", true, false).Position, 4);
    EXPECT_EQ(AddNet(document, u"M", true, false).Position, 3);
    EXPECT_EQ(NetNames(document), (Names{u"A", u"B", u"M", u"NC", u"P"}));
}

// The codes fix the order of the checks. A full table gives -2 even for an empty name, then an
// empty name gives -3, then a name already present gives -4. The twin check covers the whole
// table, not only the stretch the sorted walk visits.
TEST(AddNet, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        Document document;
        std::u16string name;
        bool keepSorted;
        int16_t code;
    };
    const Case cases[] = {
        {"full", FullNetTable(), u"Z", true, -2},
        {"full before empty name", FullNetTable(), u"", false, -2},
        {"empty name", WithNets({u"A"}), u"", true, -3},
        {"twin, sorted", WithNets({u"A", u"B"}), u"A", true, -4},
        {"twin last, appending", WithNets({u"A", u"B"}), u"B", false, -4},
        // "NC" kept last sorts after "P": the sorted walk would stop at "P" before seeing it.
        {"twin behind a greater name", WithNets({u"A", u"P", u"NC"}), u"NC", true, -4},
    };
    for (const Case& c : cases) {
        // Works on a copy so the case's original document can be compared afterwards, proving
        // nothing changed.
        Document document = c.document;
        EXPECT_EQ(Number(AddNet(document, c.name, c.keepSorted, false).Code), c.code) << c.what;
        EXPECT_EQ(document, c.document) << c.what;
    }
}

// Renaming net 2 to ZGND with keepSorted moves it to the end and clears AutoNamed. Every pin that
// named GND now names ZGND, so three pins count under the new name. The second rename, found by
// name, moves the net to the front and rewrites U2's pin as well.
TEST(RenameNet, MovesToItsSortedPlaceAndCarriesPins) {
    Document document = WithNets({u"AGND", u"GND", u"VCC"});
    document.Chips = {ChipWithPins(u"U1", {u"GND", u"VCC", u"GND"}), ChipWithPins(u"U2", {u"GND"})};
    document.Nets[1].AutoNamed = true;

    EXPECT_EQ(RenameNet(document, EntryRef::Position(2), u"ZGND", true).Position, 3);
    EXPECT_EQ(NetNames(document), (Names{u"AGND", u"VCC", u"ZGND"}));
    EXPECT_FALSE(document.NetAt(3).AutoNamed);
    EXPECT_EQ(CountNetPins(document, EntryRef::FromText(u"ZGND")), 3);
    EXPECT_EQ(document.Chips[0], ChipWithPins(u"U1", {u"ZGND", u"VCC", u"ZGND"}));

    EXPECT_EQ(RenameNet(document, EntryRef::FromText(u"ZGND"), u"A", true).Position, 1);
    EXPECT_EQ(NetNames(document), (Names{u"A", u"AGND", u"VCC"}));
    EXPECT_EQ(document.Chips[1], ChipWithPins(u"U2", {u"A"}));
}

// Every net starts with AutoNamed set, so the final check shows the renamed net loses the flag
// wherever it ends up, including when the rename is unsorted.
TEST(RenameNet, WalkStopsAtTheFirstNameNotPassed) {
    struct Case {
        Names before;
        int32_t position;
        std::u16string newName;
        bool keepSorted;
        int16_t result;
        Names after;
    };
    const Case cases[] = {
        // Upwards in an unsorted table: passes A, stops before D although C follows.
        {{u"B", u"A", u"D", u"C"}, 1, u"Ca", true, 2, {u"A", u"Ca", u"D", u"C"}},
        // Downwards: passes C, stops after A.
        {{u"A", u"C", u"D"}, 3, u"B", true, 2, {u"A", u"B", u"C"}},
        // Runs off the start.
        {{u"B", u"C", u"D"}, 3, u"A", true, 1, {u"A", u"B", u"C"}},
        // Stays where it is when its neighbours already bracket it.
        {{u"A", u"C", u"E"}, 2, u"D", true, 2, {u"A", u"D", u"E"}},
        // Unsorted renaming keeps the place.
        {{u"AGND", u"GND", u"VCC"}, 2, u"ZGND", false, 2, {u"AGND", u"ZGND", u"VCC"}},
    };
    for (const Case& c : cases) {
        Document document;
        for (const std::u16string& name : c.before) {
            document.Nets.push_back({name, true});
        }
        // The returned Position is the renamed net's place after any move, which is why NetAt
        // reads the record from there.
        EXPECT_EQ(
            RenameNet(document, EntryRef::Position(c.position), c.newName, c.keepSorted).Position,
            c.result)
            << Text(c.newName);
        EXPECT_EQ(NetNames(document), c.after) << Text(c.newName);
        EXPECT_FALSE(document.NetAt(c.result).AutoNamed) << Text(c.newName);
    }
}

// The codes show the order of the checks. The reference is resolved first: -2 for a position
// outside 1..5 and -3 for an unknown name, before the new name is looked at. Then an empty new
// name gives -4, and another net's name gives -5 whether or not sorting is asked for. Renaming a
// net to its own name returns 0 and changes nothing.
TEST(RenameNet, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        EntryRef net;
        std::u16string newName;
        bool keepSorted;
        int16_t code;
    };
    const Case cases[] = {
        {"position 0", EntryRef::Position(0), u"", true, -2},
        {"position past the end", EntryRef::FromText(u"6"), u"X", true, -2},
        {"unknown name", EntryRef::FromText(u"vcc"), u"", true, -3},
        {"empty new name", EntryRef::Position(1), u"", true, -4},
        {"own name", EntryRef::FromText(u"GND"), u"GND", true, 0},
        {"another net's name", EntryRef::Position(1), u"VCC", true, -5},
        {"another net's name, unsorted", EntryRef::Position(1), u"VCC", false, -5},
        // The walk from A upwards stops at P and would never meet "NC" kept last.
        {"name behind the walk's stop", EntryRef::Position(1), u"NC", true, -5},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh document. Its chip is wired to GND and VCC, so a wrong rename
        // would show in the pins as well as in the names.
        Document document = WithNets({u"A", u"GND", u"P", u"VCC", u"NC"});
        document.Chips = {ChipWithPins(u"U1", {u"GND", u"VCC"})};
        const Document before = document;
        EXPECT_EQ(Number(RenameNet(document, c.net, c.newName, c.keepSorted).Code), c.code)
            << c.what;
        EXPECT_EQ(document, before) << c.what;
    }
}

// Deleting GND blanks the three pins wired to it, raising the unconnected count from 0 to 3, and
// leaves the VCC pin alone. VCC then sits at position 1, and deleting it empties the table.
TEST(DeleteNet, ReleasesItsPins) {
    Document document = WithNets({u"GND", u"VCC"});
    document.Chips = {ChipWithPins(u"U1", {u"GND", u"VCC", u"GND"}), ChipWithPins(u"U2", {u"GND"})};
    ASSERT_EQ(CountNetPins(document, EntryRef::Position(0)), 0);

    EXPECT_EQ(DeleteNet(document, EntryRef::FromText(u"GND")), DeleteNetCode::Deleted);
    EXPECT_EQ(NetNames(document), (Names{u"VCC"}));
    EXPECT_EQ(CountNetPins(document, EntryRef::Position(0)), 3);
    EXPECT_EQ(document.Chips[0], ChipWithPins(u"U1", {u"", u"VCC", u""}));

    // A net without pins goes as well; its pins' neighbours are untouched.
    EXPECT_EQ(DeleteNet(document, EntryRef::Position(1)), DeleteNetCode::Deleted);
    EXPECT_EQ(document.NetCount(), 0);
    EXPECT_EQ(document.Chips[0], ChipWithPins(u"U1", {u"", u"", u""}));
}

// Out-of-range positions give -2, whether given directly or as text such as "-1" and "40000".
// Names that match no net give -3, and that includes the empty string.
TEST(DeleteNet, RefusalsChangeNothing) {
    const std::pair<EntryRef, int16_t> cases[] = {
        {EntryRef::Position(0), -2},      {EntryRef::Position(3), -2},
        {EntryRef::FromText(u"-1"), -2},  {EntryRef::FromText(u"40000"), -2},
        {EntryRef::FromText(u"gnd"), -3}, {EntryRef::FromText(u""), -3},
    };
    for (const auto& [net, code] : cases) {
        Document document = WithNets({u"GND", u"VCC"});
        document.Chips = {ChipWithPins(u"U1", {u"GND"})};
        const Document before = document;
        EXPECT_EQ(Number(DeleteNet(document, net)), code);
        EXPECT_EQ(document, before);
    }
}

// Scope 1 clears one chip's pins, scope 2 clears every pin on one net, and scope 3 clears all pins
// and ignores the target. On success the scope number is returned. Scopes 0 and 4 give -2, an
// out-of-range position gives -3, and an unknown name gives -4. The target is looked up in the
// chip or net table according to scope, so U1 is unknown as a net. The net table is left unchanged
// in every case.
TEST(ClearConnections, Scopes) {
    const Document start = [] {
        Document document = WithNets({u"GND", u"VCC"});
        document.Chips = {ChipWithPins(u"U1", {u"GND", u"VCC"}),
                          ChipWithPins(u"U2", {u"GND", u"VCC"})};
        return document;
    }();
    struct Case {
        int16_t scope;
        EntryRef target;
        int16_t result;
        std::vector<Chip> chips;
    };
    const Case cases[] = {
        {1,
         EntryRef::FromText(u"U2"),
         1,
         {ChipWithPins(u"U1", {u"GND", u"VCC"}), ChipWithPins(u"U2", {u"", u""})}},
        {1,
         EntryRef::Position(1),
         1,
         {ChipWithPins(u"U1", {u"", u""}), ChipWithPins(u"U2", {u"GND", u"VCC"})}},
        {2,
         EntryRef::FromText(u"VCC"),
         2,
         {ChipWithPins(u"U1", {u"GND", u""}), ChipWithPins(u"U2", {u"GND", u""})}},
        {3,
         EntryRef::FromText(u"ignored"),
         3,
         {ChipWithPins(u"U1", {u"", u""}), ChipWithPins(u"U2", {u"", u""})}},
        {0, EntryRef::Position(1), -2, start.Chips},
        {4, EntryRef::Position(1), -2, start.Chips},
        {1, EntryRef::Position(3), -3, start.Chips},
        {2, EntryRef::Position(0), -3, start.Chips},
        {1, EntryRef::FromText(u"U3"), -4, start.Chips},
        {2, EntryRef::FromText(u"U1"), -4, start.Chips},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Document document = start;
        // The scope is cast from a raw number so that the invalid values 0 and 4 can be passed.
        EXPECT_EQ(Number(ClearConnections(document, static_cast<ClearScope>(cases[i].scope),
                                          cases[i].target)),
                  cases[i].result)
            << "case " << i;
        EXPECT_EQ(document.Chips, cases[i].chips) << "case " << i;
        EXPECT_EQ(document.Nets, start.Nets) << "case " << i;
    }
}

// Names sort ascending by code unit, with exactly "NC" moved last. "nc" and "NCA" are ordinary
// names, so the third case ends N, NCA, Z, nc, NC. Empty and one-entry tables come back as they
// were.
TEST(SortNets, AscendingWithNcLast) {
    const std::pair<Names, Names> cases[] = {
        {{u"NC", u"B", u"A", u"VCC"}, {u"A", u"B", u"VCC", u"NC"}},
        {{u"R2", u"R10", u"r1", u"R1"}, {u"R1", u"R10", u"R2", u"r1"}},
        {{u"Z", u"NC", u"NCA", u"nc", u"N"}, {u"N", u"NCA", u"Z", u"nc", u"NC"}},
        {{u"ONLY"}, {u"ONLY"}},
        {{}, {}},
    };
    for (const auto& [before, after] : cases) {
        Document document;
        document.Nets = NetsNamed(before);
        SortNets(document);
        EXPECT_EQ(NetNames(document), after);
    }
}

// Whole records move, so B keeps its AutoNamed flag at its new position 2. The pins refer to nets
// by name, so they need no change.
TEST(SortNets, MovesWholeRecordsAndLeavesPins) {
    Document document = WithNets({u"B", u"A"});
    document.Nets[0].AutoNamed = true;
    document.Chips = {ChipWithPins(u"U1", {u"B", u"A"})};
    SortNets(document);
    EXPECT_EQ(document.Nets, (std::vector<Net>{{u"A", false}, {u"B", true}}));
    EXPECT_EQ(document.Chips[0], ChipWithPins(u"U1", {u"B", u"A"}));
}

// Sorts a full table given in reverse order, then checks that the first and last entries come out
// as N00001 and N10000.
TEST(SortNets, ReversedFullTable) {
    Document document = FullNetTable();
    std::reverse(document.Nets.begin(), document.Nets.end());
    SortNets(document);
    EXPECT_EQ(document.NetAt(1).Name, u"N00001");
    EXPECT_EQ(document.NetAt(kTableCapacity).Name, u"N10000");
}

}  // namespace
}  // namespace kavrel::test
