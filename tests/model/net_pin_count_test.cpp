/*
 * Checks counting pins by net. CountNetPins answers one key at a time, while PinCounts counts the
 * document in one pass and can then follow edits through Apply. A key is either absent, meaning
 * all connected pins, or an EntryRef. Position 0 means unconnected pins, positions 1..NetCount
 * mean one net, the empty name means every pin, and any other name looks up a net. Negative
 * results are refusal codes. The follower class registers with the document's journal so its
 * counts take each edit, then compares them with a fresh count.
 */
#include "model/net_pin_count.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document_fixture.h"
#include "model/document_edits.h"

namespace kavrel::test {
namespace {

// One key, a label for failure output, and the count or refusal code expected.
struct KeyCase {
    const char* what;
    NetPinKey key;
    int32_t expected;
};

// Checks CountNetPins and the one-pass PinCounts against the same expectations.
void ExpectCounts(const Document& document, const std::vector<KeyCase>& cases) {
    // Built once, so both ways of counting answer every case from the same document.
    const PinCounts counts(document);
    for (const KeyCase& c : cases) {
        EXPECT_EQ(CountNetPins(document, c.key), c.expected) << c.what;
        EXPECT_EQ(counts.Count(c.key), c.expected) << c.what << " (one pass)";
    }
}

// There are six pins in all. Five carry a net name, including GONE, which no net has, and one is
// blank, so an absent key gives 5 and position 0 gives 1. Positions outside 0..3 give -2. A net is
// counted through its name on the pins, so position 1 finds the two GND pins. Names are exact, and
// GONE is not in the table, so it gives -3.
TEST(CountNetPins, KeysInTheirCaseOrder) {
    Document document;
    // Net "5" sits at position 3; pin U2-3 names a net that a project file may leave behind.
    document.Chips = {ChipWithPins(u"U1", {u"GND", u"", u"VCC"}),
                      ChipWithPins(u"U2", {u"GND", u"5", u"GONE"})};
    document.Nets = NetsNamed({u"GND", u"VCC", u"5"});

    ExpectCounts(document, {
                               {"absent: connected", std::nullopt, 5},
                               {"0: unconnected", EntryRef::Position(0), 1},
                               {"text 0", EntryRef::FromText(u" 0 "), 1},
                               {"-0.4 rounds to 0", EntryRef::FromText(u"-0.4"), 1},
                               {"below 0", EntryRef::FromText(u"-1"), -2},
                               {"above NetCount", EntryRef::Position(4), -2},
                               {"far outside 16 bits", EntryRef::FromText(u"40000"), -2},
                               {"position 1", EntryRef::Position(1), 2},
                               {"position 3 counts net 5", EntryRef::FromText(u"3"), 1},
                               {"name 5 is position 5", EntryRef::FromText(u"5"), -2},
                               {"empty string: total", EntryRef::FromText(u""), 6},
                               {"name", EntryRef::FromText(u"VCC"), 1},
                               {"case matters", EntryRef::FromText(u"gnd"), -3},
                               {"pins only, no net", EntryRef::FromText(u"GONE"), -3},
                               {"blank counts", EntryRef::FromText(u"GND "), -3},
                           });
}

// With no chips, every valid key counts 0. With no nets, only position 0 is in range, and a chip
// of three pins counts all three as unconnected.
TEST(CountNetPins, EmptyTables) {
    Document noChips;
    noChips.Nets = NetsNamed({u"GND"});
    ExpectCounts(noChips, {{"connected", std::nullopt, 0},
                           {"unconnected", EntryRef::Position(0), 0},
                           {"total", EntryRef::FromText(u""), 0},
                           {"net", EntryRef::Position(1), 0},
                           {"name", EntryRef::FromText(u"GND"), 0}});

    Document noNets;
    noNets.Chips = {UnconnectedChip(u"U1", 3)};
    ExpectCounts(noNets, {{"unconnected", EntryRef::Position(0), 3},
                          {"position 1", EntryRef::Position(1), -2},
                          {"position -1", EntryRef::Position(-1), -2}});
}

// Two chips of 30000 pins each have 25000 pins on GND. The totals of 60000, 50000 and 10000 all
// exceed 32767, so the counts must be held wider than 16 bits.
TEST(CountNetPins, CountsBeyond16Bits) {
    Document document;
    document.Nets = NetsNamed({u"GND"});
    for (const std::u16string name : {u"U1", u"U2"}) {
        Chip chip = UnconnectedChip(name, 30000);
        for (int32_t p = 0; p < 25000; ++p) {
            chip.Pins[static_cast<size_t>(p)].NetName = u"GND";
        }
        document.Chips.push_back(std::move(chip));
    }
    ExpectCounts(document, {{"total", EntryRef::FromText(u""), 60000},
                            {"connected", std::nullopt, 50000},
                            {"unconnected", EntryRef::Position(0), 10000},
                            {"net", EntryRef::Position(1), 50000}});
}

// Chip positions are 1-based, and position 0 or one past the last chip gives 0 rather than a
// refusal. OnNetNamed gives 0 for NC, which no pin names, and 0 for the empty name, so blank pins
// are not counted under it.
TEST(PinCounts, PerChipAndPerNetName) {
    Document document;
    document.Chips = {ChipWithPins(u"U1", {u"GND", u"", u"VCC"}), ChipWithPins(u"U2", {u"GND"}),
                      UnconnectedChip(u"U3", 2)};
    document.Nets = NetsNamed({u"GND", u"VCC"});
    const PinCounts counts(document);

    EXPECT_EQ(counts.Connected(), 3);
    EXPECT_EQ(counts.Total(), 6);
    EXPECT_EQ(counts.Unconnected(), 3);
    EXPECT_EQ(counts.ConnectedOnChip(1), 2);
    EXPECT_EQ(counts.ConnectedOnChip(2), 1);
    EXPECT_EQ(counts.ConnectedOnChip(3), 0);
    EXPECT_EQ(counts.ConnectedOnChip(0), 0);
    EXPECT_EQ(counts.ConnectedOnChip(4), 0);
    EXPECT_EQ(counts.OnNetNamed(u"GND"), 2);
    EXPECT_EQ(counts.OnNetNamed(u"VCC"), 1);
    EXPECT_EQ(counts.OnNetNamed(u"NC"), 0);
    EXPECT_EQ(counts.OnNetNamed(u""), 0);
    EXPECT_EQ(CountConnectedPins(document.Chips[0]), 2);
}

}  // namespace
}  // namespace kavrel::test

namespace kavrel::test {
namespace {

// Takes each change the document reports into counts built at the start.
class CountsFollower : public ChangeObserver {
  public:
    // The counts are taken from the document before registering, so they start in step and then
    // take only the changes reported after construction.
    explicit CountsFollower(Document& document) : document_(document), counts_(document) {
        document_.Journal.Observe(this);
    }
    // Unregisters so the document does not call back into a destroyed follower.
    ~CountsFollower() { document_.Journal.Observe(nullptr); }
    // Apply returns false for a change that does not fit the counts, and every change here must
    // fit.
    void Changed(const Change& change) override { EXPECT_TRUE(counts_.Apply(change)); }
    // None of the edits here replaces the whole document, so any Replaced call is a failure.
    void Replaced() override { ADD_FAILURE() << "not replaced here"; }

    // Compares the followed counts with a recount of the document as it is now, chip by chip and
    // for three net names. That includes NEW, which appears only after some of the edits.
    void ExpectAsCountedAgain(const std::string& where) const {
        const PinCounts fresh(document_);
        EXPECT_EQ(counts_.Connected(), fresh.Connected()) << where;
        EXPECT_EQ(counts_.Total(), fresh.Total()) << where;
        ASSERT_EQ(counts_.ChipCount(), document_.ChipCount()) << where;
        for (int32_t chip = 1; chip <= document_.ChipCount(); ++chip) {
            EXPECT_EQ(counts_.ConnectedOnChip(chip), fresh.ConnectedOnChip(chip)) << where;
        }
        for (const std::u16string name : {u"GND", u"VCC", u"NEW"}) {
            EXPECT_EQ(counts_.OnNetNamed(name), fresh.OnNetNamed(name)) << where;
        }
    }

  private:
    Document& document_;
    PinCounts counts_;
};

// Each edit runs in turn, and the counts are checked after it. A second journal records the same
// changes and is then handed to RevertChanges. The follower is still observing at that point, so
// its counts must also follow every step taken back to the start.
TEST(PinCounts, FollowEveryKindOfChangeAndItsUndo) {
    Document document;
    document.Chips = {ChipWithPins(u"U1", {u"GND", u"", u"VCC"}), ChipWithPins(u"U2", {u"GND"}),
                      UnconnectedChip(u"U3", 2)};
    document.Nets = NetsNamed({u"GND", u"VCC"});
    CountsFollower follower(document);
    ChangeJournal journal;
    document.Journal.Attach(&journal);
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"rewire",
         [&] {
             SetPinNet(document, {1, 2}, u"VCC");
         }},
        {"release",
         [&] {
             SetPinNet(document, {1, 1}, u"");
         }},
        {"connect to a new name",
         [&] {
             SetPinNet(document, {3, 1}, u"NEW");
         }},
        {"rename a pin",
         [&] {
             SetPinName(document, {3, 1}, u"X");
         }},
        {"insert a wired pin",
         [&] {
             InsertPin(document, {2, 1}, ChipPin{u"9", u"GND"});
         }},
        {"remove a wired pin",
         [&] {
             RemovePin(document, {1, 3});
         }},
        {"insert chips",
         [&] {
             InsertChips(document, 2,
                         {ChipWithPins(u"R1", {u"VCC", u""}), UnconnectedChip(u"R2", 1)});
         }},
        {"remove chips", [&] { RemoveChips(document, 1, 2); }},
        {"the net table",
         [&] {
             InsertNet(document, 1, Net{u"NEW"});
             ReorderNets(document, {1, 0, 2});
             RemoveNet(document, 3);
         }},
    };
    for (const auto& [what, edit] : edits) {
        edit();
        follower.ExpectAsCountedAgain(what);
    }
    // The recording journal is detached before RevertChanges reads it. The follower stays
    // registered to see the reverting changes.
    document.Journal.Attach(nullptr);
    RevertChanges(document, journal);
    follower.ExpectAsCountedAgain("all taken back");
}

// U2 is pushed straight into the chip vector, so the counts still know only one chip. A pin change
// on chip 2 and the removal of chip 2 therefore do not fit, and Apply returns false for both.
TEST(PinCounts, ChangesThatDoNotFitTheCountsAreRefused) {
    Document document;
    document.Chips = {UnconnectedChip(u"U1", 1)};
    PinCounts counts(document);
    document.Chips.push_back(UnconnectedChip(u"U2", 1));  // around the primitives
    EXPECT_FALSE(counts.Apply(change::PinNet{{2, 1}, u""}));
    EXPECT_FALSE(counts.Apply(change::ChipsRemoved{2, {UnconnectedChip(u"U2", 1)}}));
}

}  // namespace
}  // namespace kavrel::test
