/*
 * Checks that PositionMoves, built from a ChangeJournal, maps each chip and pin position from
 * before a run of edits to its place afterwards, or to nothing when it was removed. TaggedBoard
 * names every pin after its original chip and place, so ExpectPinsFollowed can compare names on
 * both sides. The journal is attached to the document before the edits and detached after them. An
 * optional start index lets the mapping begin at a later recorded change.
 */
#include "model/position_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "model/document_edits.h"
#include "model/text_columns.h"

namespace kavrel::test {
namespace {

// Chips C1.. with `pins` pins each, every pin named after its chip and place ("C2:3"), so a pin
// can be recognised wherever it moves.
Document TaggedBoard(int32_t chips, int32_t pins) {
    Document document;
    for (int32_t c = 1; c <= chips; ++c) {
        Chip chip{u"C" + DecimalText(c), {}, false};
        for (int32_t p = 1; p <= pins; ++p) {
            chip.Pins.push_back(ChipPin{chip.Name + u":" + DecimalText(p), u""});
        }
        document.Chips.push_back(std::move(chip));
    }
    return document;
}

// Every pin of `before` is where PinAfter says, or gone from `after` when it says so.
void ExpectPinsFollowed(const Document& before, const Document& after, const PositionMoves& moves) {
    // Every pin name left after the edits is gathered, so a removed pin is shown absent anywhere,
    // not just at its old place.
    std::vector<std::u16string> remaining;
    for (const Chip& chip : after.Chips) {
        for (const ChipPin& pin : chip.Pins) {
            remaining.push_back(pin.Name);
        }
    }
    for (int32_t c = 1; c <= before.ChipCount(); ++c) {
        for (int32_t p = 1; p <= before.ChipAt(c).PinCount(); ++p) {
            const std::u16string& name = before.ChipAt(c).Pins[static_cast<size_t>(p - 1)].Name;
            // PinAfter takes a 1-based {chip, pin} from before the edits and returns the later
            // address, or nothing if the pin was removed.
            const std::optional<PinAddress> moved = moves.PinAfter({c, p});
            if (!moved) {
                EXPECT_EQ(std::count(remaining.begin(), remaining.end(), name), 0)
                    << Utf16ToUtf8(name) << " is still there";
                continue;
            }
            // The bounds are asserted before ChipAt and the indexing, so a wrong address fails the
            // test instead of reading out of range.
            ASSERT_GE(moved->chip, 1);
            ASSERT_LE(moved->chip, after.ChipCount()) << Utf16ToUtf8(name);
            const Chip& chip = after.ChipAt(moved->chip);
            ASSERT_GE(moved->pin, 1);
            ASSERT_LE(moved->pin, chip.PinCount()) << Utf16ToUtf8(name);
            EXPECT_EQ(Utf16ToUtf8(chip.Pins[static_cast<size_t>(moved->pin - 1)].Name),
                      Utf16ToUtf8(name));
        }
        // ChipAfter gives 0 for a removed chip; a chip that stays must keep its name at its new
        // position.
        if (const int32_t chipAfter = moves.ChipAfter(c); chipAfter != 0) {
            EXPECT_EQ(Utf16ToUtf8(after.ChipAt(chipAfter).Name),
                      Utf16ToUtf8(before.ChipAt(c).Name));
        }
    }
}

TEST(PositionMoves, PinsAndChipsFollowInsertionsAndRemovals) {
    // Each step runs on its own fresh 5-chip, 4-pin board.
    const std::vector<std::pair<const char*, std::function<void(Document&)>>> steps = {
        {"nothing moved",
         [](Document& d) {
             SetPinNet(d, {1, 1}, u"GND");
         }},
        {"chips inserted before others",
         [](Document& d) {
             // Inserting two chips at position 2 pushes old chips 2 to 5 down to positions 4 to 7.
             InsertChips(d, 2, {UnconnectedChip(u"N1", 2), UnconnectedChip(u"N2", 1)});
         }},
        {"chips removed", [](Document& d) { RemoveChips(d, 2, 2); }},
        {"a pin added at the end",
         [](Document& d) {
             InsertPin(d, {3, 5}, ChipPin{u"new", u""});
         }},
        {"a pin inserted in the middle",
         [](Document& d) {
             InsertPin(d, {3, 2}, ChipPin{u"new", u""});
         }},
        {"pins removed from the last down, on two chips",
         [](Document& d) {
             // Going from the highest pin down keeps each later address pointing at an original
             // pin; chip 4 keeps only its third pin.
             for (const PinAddress pin : {PinAddress{4, 4}, {4, 2}, {4, 1}, {2, 3}}) {
                 RemovePin(d, pin);
             }
         }},
        {"pins removed in rising order",
         [](Document& d) {
             // After pin 1 goes, {1, 2} holds the original C1:3, so the mapping must account for
             // the shift between calls.
             RemovePin(d, {1, 1});
             RemovePin(d, {1, 2});
         }},
        {"mixed: chips removed, a pin added, chips inserted before it, a pin removed",
         [](Document& d) {
             // Each call addresses the document as the earlier calls left it, so the journal must
             // compose the moves in order.
             RemoveChips(d, 1, 1);
             InsertPin(d, {2, 1}, ChipPin{u"new", u""});
             InsertChips(d, 1, {UnconnectedChip(u"N3", 1)});
             RemovePin(d, {3, 4});
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        const Document before = TaggedBoard(5, 4);
        Document after = before;
        ChangeJournal journal;
        after.Journal.Attach(&journal);
        step(after);
        // Detaching leaves the document holding no reference to the local journal before the
        // journal is read.
        after.Journal.Attach(nullptr);
        ExpectPinsFollowed(before, after, PositionMoves(journal));
    }
}

TEST(PositionMoves, StartFromALaterChange) {
    Document document = TaggedBoard(3, 2);
    ChangeJournal journal;
    document.Journal.Attach(&journal);
    RemoveChips(document, 1, 1);
    const Document middle = document;
    InsertChips(document, 1, {UnconnectedChip(u"N", 1)});
    document.Journal.Attach(nullptr);
    // Starting at index 1 replays only the insertion, mapping the middle state to the end. Index 2
    // is past both recorded changes, so there is nothing to map.
    ExpectPinsFollowed(middle, document, PositionMoves(journal, 1));
    EXPECT_TRUE(PositionMoves(journal, 2).empty());
}

}  // namespace
}  // namespace kavrel::test
