// Random command sequences through the main window, then every step undone and redone: the
// document passes back through each state it had, and the lists show it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "files/project_file_writer.h"
#include "model/text_columns.h"
#include "model/unicode.h"
#include "support/list_rows.h"
#include "support/scripted_platform.h"
#include "ui/main/form_main.h"
#include "ui/main/row_texts.h"

namespace kavrel::test {
namespace {

// The chip list's selection lives in the chips while a chip is added; it is not part of what a
// step changes.
Document WithoutSelection(Document document) {
    // A copy is taken by value and only its Selected flags are cleared, so the caller's document
    // stays as it is.
    for (Chip& chip : document.Chips) {
        chip.Selected = false;
    }
    return document;
}

// One program run: its own document, platform and window.
class RandomSession {
  public:
    // Each seed gives a repeatable run of actions. The window is shown before any action.
    explicit RandomSession(uint32_t seed) : random(seed) { form.Show(); }

    void ClickSomeRow(ListBox& list) {
        // Empty lists are skipped: Pick(0) would ask for a range from 0 to -1.
        if (list.RowCount() > 0) {
            list.UserClickRow(Pick(list.RowCount()));
        }
    }
    int32_t Pick(int32_t count) {
        // Gives a value from 0 to count - 1, both ends included.
        return std::uniform_int_distribution<int32_t>(0, count - 1)(random);
    }
    std::u16string Name(std::u16string_view prefix) {
        // The numbered suffix runs only from 0 to 5, so names repeat often and duplicate chips,
        // nets and pins get exercised.
        return std::u16string(prefix) + DecimalText(Pick(6));
    }

    // One user action; those that ask get an answer queued (a spare one answers a later
    // question or is never used).
    void RandomAction() {
        // Each action queues two answers: Yes three times in four and No once, then an OK. Answers
        // that no action consumes stay queued for later questions.
        platform.QueueAnswer(Pick(4) == 0 ? MessageResult::No : MessageResult::Yes);
        platform.QueueAnswer(MessageResult::OK);
        // Pick(16) gives 0 to 15: cases 0 to 14 are listed, and 15 falls to the default. Cases 4
        // and 5 share one action, so adding to a net comes up twice as often as the others.
        switch (Pick(16)) {
            case 0:
                form.txtChip(0).SetText(Name(u"U"));
                form.txtPinNum(0).SetText(DecimalText(1 + Pick(4)));
                form.cmdChipAdd(0).UserPress();
                break;
            case 1:
                form.txtChip(1).SetText(Name(u"R"));
                form.txtPinNum(1).SetText(u"2");
                form.txtAddNum.SetText(DecimalText(1 + Pick(3)));
                form.cmdChipAdd(1).UserPress();
                break;
            case 2:
                form.txtNetAdd.SetText(Name(u"N"));
                form.cmdNetAdd.UserPress();
                break;
            case 3:
                form.cmdRenban.UserPress();
                break;
            case 4:
            case 5:
                // Picks one of the three cmdAddChipToNet buttons, each a different way of
                // connecting pins.
                form.cmdAddChipToNet(Pick(3)).UserPress();
                break;
            case 6:
                form.cmdChipDeleteFromNet.UserPress();
                break;
            case 7:
                form.txtNetRename.SetText(Name(u"S"));
                form.cmdNetRename.UserPress();
                break;
            case 8:
                form.cmdNetDelete.UserPress();
                break;
            case 9:
                form.cmdNetMove(Pick(2)).UserPress();
                break;
            case 10:
                form.chkNetSort.UserToggle();
                break;
            case 11:
                form.cmdChipDelete.UserPress();
                break;
            case 12:
                form.txtChip(0).SetText(Name(u"U"));
                form.cmdAddPinToChip.UserPress();
                break;
            case 13:
                form.cmdDelPinFromChip.UserPress();
                break;
            case 14:
                form.txtPinRename.SetText(Name(u"P"));
                form.cmdPinRename.UserPress();
                break;
            default:
                form.optShowUsedPin(Pick(3)).UserChoose();
                break;
        }
        // After each action a random row is clicked in each of the four lists in turn. The next
        // action therefore works on a fresh selection, and these clicks can leave the lists in
        // states a single action would not.
        ClickSomeRow(form.lstChip);
        ClickSomeRow(form.lstChipPin);
        ClickSomeRow(form.lstNet);
        ClickSomeRow(form.lstNetPin);
    }

    // Every row of the four lists and the free-pin count, as a fresh refresh would show them.
    void ExpectListsTrue(const std::string& where) {
        // The expected texts are built from counts taken from the document as it is now, so a list
        // that missed an update shows stale numbers.
        const PinCounts counts(document);
        EXPECT_EQ(form.lstChip.RowText(0), AllChipsRowText(counts)) << where;
        EXPECT_EQ(form.lstNet.RowText(0), AllNetsRowText(counts)) << where;
        // Net rows are compared only as far as both the list and the document's net count go.
        for (int32_t row = 1; row < form.lstNet.RowCount() && row <= document.NetCount(); ++row) {
            EXPECT_EQ(form.lstNet.RowText(row), NetRow(document, row, counts).text) << where;
        }
        for (int32_t row = 1; row < form.lstChip.RowCount(); ++row) {
            // Each chip row's item data must name a chip that exists, from 1 to ChipCount, before
            // its text is compared.
            const int32_t chip = form.lstChip.ItemData(row);
            ASSERT_GE(chip, 1) << where;
            ASSERT_LE(chip, document.ChipCount()) << where;
            EXPECT_EQ(Utf16ToUtf8(form.lstChip.RowText(row)),
                      Utf16ToUtf8(ChipRow(document, chip, counts).text))
                << where;
        }
        for (int32_t row = 0; row < form.lstNetPin.RowCount(); ++row) {
            // A pin rename leaves the reference cut in the net-pin row.
            const PinAddress pin = RowPin(form.lstNetPin, row);
            // The address carried by each net-pin row must name an existing chip and pin before
            // the reference text is built.
            ASSERT_GE(pin.chip, 1) << where;
            ASSERT_LE(pin.chip, document.ChipCount()) << where;
            ASSERT_GE(pin.pin, 1) << where;
            ASSERT_LE(pin.pin, document.ChipAt(pin.chip).PinCount()) << where;
            const std::u16string reference = NetPinRow(document, pin.chip, pin.pin).text;
            const std::u16string& text = form.lstNetPin.RowText(row);
            // A row matches either the fresh text or the form RenamedNetPinRowText gives to that
            // reference.
            EXPECT_TRUE(text == reference || text == RenamedNetPinRowText(reference))
                << where << ": " << Utf16ToUtf8(text) << " for " << Utf16ToUtf8(reference);
        }
        // Chip-pin rows are compared exactly, after their chip number has been range-checked.
        for (int32_t row = 0; row < form.lstChipPin.RowCount(); ++row) {
            const PinAddress pin = RowPin(form.lstChipPin, row);
            ASSERT_GE(pin.chip, 1) << where;
            ASSERT_LE(pin.chip, document.ChipCount()) << where;
            EXPECT_EQ(Utf16ToUtf8(form.lstChipPin.RowText(row)),
                      Utf16ToUtf8(ChipPinRow(document, pin.chip, pin.pin).text))
                << where;
        }
        // The free-pin box must equal the number of unconnected pins in the document.
        EXPECT_EQ(form.txtFreePin.Text(), DecimalText(counts.Unconnected())) << where;
    }

    Document document;
    ScriptedPlatform platform;
    // Members initialise in declaration order, so `document` and `platform` already exist when
    // `form` is built with references to them.
    FormMain form{document, platform};
    std::mt19937 random;
};

TEST(UndoProperty, UndoingEverythingGivesBackEachEarlierDocument) {
    // 30 seeds of 60 actions each; on failure the messages name the seed and the step.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        RandomSession session(seed);
        Document& document = session.document;
        FormMain& form = session.form;
        // The states list starts with the empty document and gains an entry only when an action
        // changes the document. Each undo must therefore step back exactly one entry, and actions
        // that change nothing must add no step.
        std::vector<Document> states{WithoutSelection(document)};
        for (int action = 0; action < 60; ++action) {
            session.RandomAction();
            session.ExpectListsTrue("seed " + std::to_string(seed) + " action " +
                                    std::to_string(action));
            if (WithoutSelection(document) != states.back()) {
                states.push_back(WithoutSelection(document));
            }
        }
        // Undoes from the last state back to the first. Undo must be enabled at every step, and
        // the lists are checked after each one.
        for (size_t i = states.size() - 1; i > 0; --i) {
            ASSERT_TRUE(form.mnEditUndo.Enabled()) << "seed " << seed;
            form.mnEditUndo.UserChoose();
            ASSERT_EQ(WithoutSelection(document), states[i - 1])
                << "seed " << seed << " undo " << i;
            session.ExpectListsTrue("seed " + std::to_string(seed) + " undo " + std::to_string(i));
        }
        // Once every change has been undone, no earlier step remains and Undo is disabled.
        EXPECT_FALSE(form.mnEditUndo.Enabled()) << "seed " << seed;
        // Each redo must restore the next recorded state in turn. The lists are not checked here.
        for (size_t i = 1; i < states.size(); ++i) {
            form.mnEditRedo.UserChoose();
            ASSERT_EQ(WithoutSelection(document), states[i]) << "seed " << seed << " redo " << i;
        }
        // After the last redo, nothing is left to redo and Redo is disabled.
        EXPECT_FALSE(form.mnEditRedo.Enabled()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace kavrel::test
