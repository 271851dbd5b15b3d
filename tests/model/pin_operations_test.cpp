/*
 * Exercises connecting chip pins to nets and releasing them. Pins are reached either by EntryRef
 * references or by numbered chip and pin positions. Board() is the usual start: chip U1 with four
 * pins, U2 with two, nets GND and VCC, and no pin connected. Refusals are compared through their
 * Number() codes. Each refusal case also checks that the document still equals a fresh board.
 */
#include "model/pin_operations.h"

#include <gtest/gtest.h>

#include <tuple>

#include "document_fixture.h"
#include "model/net_pin_count.h"

namespace kavrel::test {
namespace {

Document Board() {
    Document document;
    document.Chips = {UnconnectedChip(u"U1", 4), UnconnectedChip(u"U2", 2)};
    document.Nets = NetsNamed({u"GND", u"VCC"});
    return document;
}

TEST(ConnectPin, ConnectMoveAndRelease) {
    Document document = Board();
    const EntryRef gnd = EntryRef::FromText(u"GND");
    const EntryRef u1 = EntryRef::FromText(u"U1");

    // Net position 1 is GND. Position(0) counts the pins on no net: the six pins of the board,
    // less the one just connected, gives 5.
    EXPECT_EQ(ConnectPin(document, EntryRef::Position(1), u1, u"3"), ConnectPinCode::Connected);
    EXPECT_EQ(CountNetPins(document, gnd), 1);
    EXPECT_EQ(CountNetPins(document, EntryRef::Position(0)), 5);

    // The snapshot shows that an AlreadyOnNet answer leaves the document untouched.
    const Document connected = document;
    EXPECT_EQ(ConnectPin(document, gnd, u1, u"3"), ConnectPinCode::AlreadyOnNet);
    EXPECT_EQ(document, connected);

    // The chip text "1" reaches U1 by position. Pin 3 leaves GND for VCC, so the answer is Moved
    // and GND drops back to 0 pins.
    EXPECT_EQ(ConnectPin(document, EntryRef::FromText(u"VCC"), EntryRef::FromText(u"1"), u"3"),
              ConnectPinCode::Moved);
    EXPECT_EQ(CountNetPins(document, gnd), 0);
    EXPECT_EQ(CountNetPins(document, EntryRef::FromText(u"VCC")), 1);

    EXPECT_EQ(DisconnectPin(document, u1, u"3"), DisconnectPinCode::Released);
    EXPECT_EQ(DisconnectPin(document, u1, u"3"), DisconnectPinCode::AlreadyUnconnected);
    EXPECT_EQ(CountNetPins(document, EntryRef::Position(0)), 6);
    // Releasing the last pin of a net keeps the net.
    EXPECT_EQ(document.Nets, Board().Nets);
}

TEST(ConnectPin, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        EntryRef net;
        EntryRef chip;
        std::u16string pin;
        int16_t code;
    };
    // Expected codes: -2 for net positions 0, 3 and 40000 on a two-net board. -3 for "gnd", since
    // names match case-sensitively; it is reported before the bad chip position 9. -4 and -5 are
    // the same two refusals for chips, and " 3 " counts as position 3. -6 covers pin names not
    // matched exactly, including the empty one.
    const Case cases[] = {
        {"net position 0", EntryRef::Position(0), EntryRef::Position(1), u"1", -2},
        {"net past the end", EntryRef::FromText(u"3"), EntryRef::Position(1), u"1", -2},
        {"net 40000", EntryRef::FromText(u"40000"), EntryRef::Position(1), u"1", -2},
        {"unknown net, before a bad chip", EntryRef::FromText(u"gnd"), EntryRef::Position(9), u"1",
         -3},
        {"chip position 0", EntryRef::Position(1), EntryRef::Position(0), u"1", -4},
        {"chip past the end", EntryRef::Position(1), EntryRef::FromText(u" 3 "), u"1", -4},
        {"unknown chip", EntryRef::Position(1), EntryRef::FromText(u"U3"), u"1", -5},
        {"no such pin", EntryRef::Position(1), EntryRef::Position(2), u"3", -6},
        {"pin names are exact", EntryRef::Position(1), EntryRef::Position(2), u" 1", -6},
        {"empty pin name", EntryRef::Position(1), EntryRef::Position(2), u"", -6},
    };
    for (const Case& c : cases) {
        Document document = Board();
        // Number turns the result into its int16 code so it can be compared with the table.
        EXPECT_EQ(Number(ConnectPin(document, c.net, c.chip, c.pin)), c.code) << c.what;
        EXPECT_EQ(document, Board()) << c.what;
    }
}

TEST(DisconnectPin, RefusalsChangeNothing) {
    const std::tuple<EntryRef, std::u16string, int16_t> cases[] = {
        {EntryRef::FromText(u"U3"), u"1", -3}, {EntryRef::FromText(u""), u"1", -3},
        {EntryRef::Position(0), u"1", -2},     {EntryRef::FromText(u"3"), u"1", -2},
        {EntryRef::FromText(u"U1"), u"5", -4}, {EntryRef::Position(2), u"", -4},
    };
    for (const auto& [chip, pin, code] : cases) {
        Document document = Board();
        // U1 pin 1 is put on GND first, so a refusal that still released it would show in the
        // comparison.
        document.Chips[0].Pins[0].NetName = u"GND";
        const Document before = document;
        EXPECT_EQ(Number(DisconnectPin(document, chip, pin)), code);
        EXPECT_EQ(document, before);
    }
}

TEST(ConnectPin, FirstPinOfAName) {
    Document document = Board();
    // With two pins named "1", both connect and release act on the first one; the fourth keeps VCC
    // throughout.
    document.Chips[0].Pins[3].Name = u"1";  // pins 1, 2, 3, 1
    document.Chips[0].Pins[3].NetName = u"VCC";
    EXPECT_EQ(ConnectPin(document, EntryRef::Position(1), EntryRef::Position(1), u"1"),
              ConnectPinCode::Connected);
    EXPECT_EQ(ConnectPin(document, EntryRef::Position(1), EntryRef::Position(1), u"1"),
              ConnectPinCode::AlreadyOnNet);
    EXPECT_EQ(document.Chips[0].Pins[3].NetName, u"VCC");
    EXPECT_EQ(DisconnectPin(document, EntryRef::Position(1), u"1"), DisconnectPinCode::Released);
    EXPECT_EQ(DisconnectPin(document, EntryRef::Position(1), u"1"),
              DisconnectPinCode::AlreadyUnconnected);
    EXPECT_EQ(document.Chips[0].Pins[3].NetName, u"VCC");
}

TEST(ConnectPinAt, ReachesThePinShownWhateverItsNames) {
    Document document;
    // A chip named like a position and two pins of the same name.
    document.Chips = {UnconnectedChip(u"A", 1), ChipWithPins(u"1", {u"", u""})};
    document.Chips[1].Pins[1].Name = u"1";
    document.Nets = NetsNamed({u"2", u"GND"});

    // ConnectPinAt takes a net position and a {chip, pin} position pair. Chip "1" is therefore the
    // second chip, and its second pin is reached although both pins share a name.
    EXPECT_EQ(ConnectPinAt(document, 2, {2, 2}), ConnectPinCode::Connected);
    EXPECT_EQ(document.Chips[1], (Chip{u"1", {{u"1", u""}, {u"1", u"GND"}}, false}));
    EXPECT_EQ(ConnectPinAt(document, 2, {2, 2}), ConnectPinCode::AlreadyOnNet);
    EXPECT_EQ(ConnectPinAt(document, 1, {2, 2}), ConnectPinCode::Moved);
    EXPECT_EQ(document.Chips[1].Pins[1].NetName, u"2");
    EXPECT_EQ(DisconnectPinAt(document, {2, 2}), DisconnectPinCode::Released);
    EXPECT_EQ(DisconnectPinAt(document, {2, 2}), DisconnectPinCode::AlreadyUnconnected);
    // The first chip is never touched by the by-position calls on chip 2.
    EXPECT_EQ(document.Chips[0], UnconnectedChip(u"A", 1));
}

TEST(ConnectPinAt, RefusalsChangeNothing) {
    struct Case {
        int32_t net;
        int32_t chip;
        int32_t pin;
        int16_t connectCode;
        int16_t disconnectCode;
    };
    const Case cases[] = {
        {0, 1, 1, -2, 0},  {3, 1, 1, -2, 0},   {1, 0, 1, -4, -2},
        {1, 3, 1, -4, -2}, {1, -1, 1, -4, -2}, {1, 40000, 1, -4, -2},
        {1, 2, 0, -6, -4}, {1, 2, 3, -6, -4},  {1, 2, -1, -6, -4},
    };
    for (const Case& c : cases) {
        Document document = Board();
        EXPECT_EQ(Number(ConnectPinAt(document, c.net, {c.chip, c.pin})), c.connectCode);
        EXPECT_EQ(document, Board());
        if (c.disconnectCode != 0) {
            EXPECT_EQ(Number(DisconnectPinAt(document, {c.chip, c.pin})), c.disconnectCode);
            EXPECT_EQ(document, Board());
        }
    }
}

}  // namespace
}  // namespace kavrel::test
