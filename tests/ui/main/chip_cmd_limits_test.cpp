// Chip commands at limits the scenario files cannot reach cheaply: a chip at the 16-bit pin count,
// a chip list with chips but no current row, names at the 1000-character limit.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "list_panel_fixture.h"

namespace kavrel::test {
namespace {

using ChipCommandLimitsTest = ListPanelTest;

// U1 is one pin short of the limit of 32767 pins and U2 is already at it. Chips are addressed from
// 1, so ChipAt(1) is U1.
TEST_F(ChipCommandLimitsTest, AddingAPinStopsAtTheSixteenBitPinCount) {
    Document start;
    start.Chips.push_back(UnconnectedChip(u"U1", 32766));
    start.Chips.push_back(UnconnectedChip(u"U2", 32767));
    ShowDocument(std::move(start));

    form.txtChip(0).UserType(u"U1");
    form.cmdAddPinToChip.UserPress();
    EXPECT_EQ(document.ChipAt(1).PinCount(), 32767);
    // The new pin is named after its number and has no net.
    EXPECT_EQ(document.ChipAt(1).Pins.back(), (ChipPin{u"32767", u""}));
    EXPECT_TRUE(platform.Messages().empty());

    // Both chips are now full. Each press must show an OK-only message, and neither pin count may
    // change.
    for (const char16_t* full : {u"U1", u"U2"}) {
        form.txtChip(0).UserType(full);
        form.cmdAddPinToChip.UserPress();
        const std::optional<MessageRecord> message = platform.TakeUncheckedMessage();
        ASSERT_TRUE(message) << "no message for a full chip";
        EXPECT_EQ(message->request.prompt, u"これ以上のピンの追加は出来ません");
        EXPECT_EQ(message->request.buttons, MessageButtons::OK);
    }
    EXPECT_EQ(document.ChipAt(1).PinCount(), 32767);
    EXPECT_EQ(document.ChipAt(2).PinCount(), 32767);
}

TEST_F(ChipCommandLimitsTest, DeletingWithoutACurrentChipRowDoesNothing) {
    Document start;
    start.Chips.push_back(UnconnectedChip(u"U1", 1));
    // Row 0 of the chip list is the summary row, which is why one chip gives two rows.
    ShowDocument(start);
    form.lstChip.SetCurrent(-1);

    // With no current row, deleting shows no message and leaves the document unchanged.
    form.cmdChipDelete.UserPress();
    EXPECT_TRUE(platform.Messages().empty());
    EXPECT_EQ(document, start);
    EXPECT_EQ(form.lstChip.RowCount(), 2);
}

TEST_F(ChipCommandLimitsTest, NamesLongerThan1000CharactersAreRefused) {
    ShowDocument(Document{{UnconnectedChip(u"U1", 2)}, {}});
    // This selects chip row 1 and pin row 0, which makes U1's first pin the one to rename.
    form.lstChip.UserClickRow(1);
    form.lstChipPin.UserClickRow(0);
    // 1001 characters is one over the limit. The name is refused with a message and the pin keeps
    // its name "1". Exactly 1000 characters is accepted.
    form.txtPinRename.UserType(std::u16string(1001, u'P'));
    form.cmdPinRename.UserPress();
    const std::optional<MessageRecord> message = platform.TakeUncheckedMessage();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->request.prompt, u"ピン名は1000文字までです。");
    EXPECT_EQ(document.ChipAt(1).Pins[0].Name, u"1");

    form.txtPinRename.UserType(std::u16string(1000, u'P'));
    form.cmdPinRename.UserPress();
    EXPECT_EQ(document.ChipAt(1).Pins[0].Name, std::u16string(1000, u'P'));

    // A chip name, and a message that quotes it: cut to 100 characters.
    form.txtChip(0).UserType(std::u16string(1001, u'U'));
    form.txtPinNum(0).UserType(u"1");
    form.cmdChipAdd(0).UserPress();
    // The 1001-character chip name is refused, so the document still holds one chip. The refusal
    // message is then taken and discarded.
    EXPECT_EQ(document.ChipCount(), 1);
    platform.TakeUncheckedMessage();
    form.txtChip(0).UserType(std::u16string(1000, u'U'));
    form.cmdChipAdd(0).UserPress();
    ASSERT_EQ(document.ChipCount(), 2);
    form.lstChip.SetCurrent(2);
    // The queued No answers the delete question, whose prompt quotes the name cut to 100
    // characters followed by an ellipsis.
    platform.QueueAnswer(MessageResult::No);
    form.cmdChipDelete.UserPress();
    const std::optional<MessageRecord> question = platform.TakeUncheckedMessage();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->request.prompt,
              u"部品 " + std::u16string(100, u'U') + u"… を削除しますか？");
}

}  // namespace
}  // namespace kavrel::test
