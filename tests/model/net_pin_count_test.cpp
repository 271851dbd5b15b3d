#include "model/net_pin_count.h"

#include <gtest/gtest.h>

#include <optional>

#include "document_fixture.h"

namespace kavrel::test {
namespace {

struct KeyCase {
    const char* what;
    NetPinKey key;
    int32_t expected;
};

// Checks CountNetPins and the one-pass PinCounts against the same expectations.
void ExpectCounts(const Document& document, const std::vector<KeyCase>& cases) {
    const PinCounts counts(document);
    for (const KeyCase& c : cases) {
        EXPECT_EQ(CountNetPins(document, c.key), c.expected) << c.what;
        EXPECT_EQ(counts.Count(c.key), c.expected) << c.what << " (one pass)";
    }
}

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
