/*
 * Checks FormText without saving: its captions, layout and tab order, the DK standard text it
 * opens with, and how resizing places the text box above a centred panel. It also checks that
 * switching the output form regenerates the text and that Cancel or closing saves nothing. Each
 * test builds the form on a document and a scripted platform and calls Show before reading visible
 * state.
 */
#include "ui/text_view/form_text.h"

#include <gtest/gtest.h>

#include <string>

#include "model/unicode.h"
#include "support/scripted_platform.h"
#include "textout/document_builder.h"
#include "textout/netlist_text.h"

namespace kavrel::test {
namespace {

class FormTextTest : public ::testing::Test {
  protected:
    // The document is a parameter so a subclass can start from another example, as
    // FormTextLongRecordTest does.
    explicit FormTextTest(Document start = PowerExample()) : document(std::move(start)) {}

    Document document;
    ScriptedPlatform platform;
    // Declared after document and platform so both are constructed before the form that takes
    // them.
    FormText form{document, platform};
};

TEST_F(FormTextTest, ControlsHaveTheirCaptionsPlacesAndTabOrder) {
    EXPECT_EQ(form.Name(), u"formText");
    EXPECT_EQ(form.Caption(), u"Kavrel テキストビュー");
    EXPECT_TRUE(form.Resizable());
    EXPECT_EQ(form.ClientWidth(), 9120);
    EXPECT_EQ(form.ClientHeight(), 8625);

    EXPECT_TRUE(form.txtNet.MultiLine());
    EXPECT_EQ(form.txtNet.Scrolling(), ScrollBars::Vertical);
    EXPECT_FALSE(form.txtNet.Locked());
    EXPECT_EQ(form.txtNet.Font(), FontSpec::JapaneseFixed(9.0));

    struct Expected {
        Control* control;
        const char16_t* caption;
        Rect geometry;
    };
    // All four panel controls must have frmInit2 as their container.
    const Expected inPanel[] = {
        {&form.optWriteMode(0), u"DK標準出力形式", {120, 240, 1815, 255}},
        {&form.optWriteMode(1), u"1ネット/行出力形式", {120, 600, 1815, 255}},
        {&form.cmdSave, u"ファイルに保存", {2040, 240, 1695, 615}},
        {&form.cmdCancel, u"キャンセル", {3840, 240, 1695, 615}},
    };
    for (const Expected& expected : inPanel) {
        SCOPED_TRACE(Utf16ToUtf8(expected.control->DisplayName()));
        EXPECT_EQ(expected.control->Caption(), expected.caption);
        EXPECT_EQ(expected.control->Geometry(), expected.geometry);
        EXPECT_EQ(expected.control->Container(), &form.frmInit2);
    }
    // cmdSave is element 1 of a control array, so lookup by name needs that index.
    EXPECT_EQ(form.cmdSave.Index(), 1);
    EXPECT_EQ(form.Find(u"cmdSave", 1), &form.cmdSave);
    EXPECT_EQ(form.frmInit2.Geometry().width, 5655);
    EXPECT_EQ(form.frmInit2.Geometry().height, 1095);

    const std::vector<Control*> tabOrder = {&form.txtNet, &form.optWriteMode(0),
                                            &form.optWriteMode(1), &form.cmdSave, &form.cmdCancel};
    EXPECT_EQ(form.TabOrder(), tabOrder);
}

TEST_F(FormTextTest, OpensWithTheDkStandardTextAndItsLayout) {
    form.Show();
    EXPECT_TRUE(form.optWriteMode(0).Value());
    EXPECT_FALSE(form.optWriteMode(1).Value());
    EXPECT_EQ(form.SelectedForm(), NetlistForm::DkStandard);
    EXPECT_EQ(form.txtNet.Text(), u"VCC[C1-1,U1-1]\r\nGND[C1-2,U1-2]\r\n");
    // With the panel 1095 high, the text takes 8625 - 1095 = 7530; the panel's left is (9120 -
    // 5655) / 2 = 1732.5, rounded down to 1732.
    EXPECT_EQ(form.txtNet.Geometry(), (Rect{0, 0, 9120, 7530}));
    EXPECT_EQ(form.frmInit2.Geometry(), (Rect{1732, 7530, 5655, 1095}));
    EXPECT_TRUE(form.txtNet.HasFocus());
}

TEST(FormTextResize, TextFillsTheWindowAboveTheCentredPanelAndTheWindowKeepsItsMinimum) {
    struct Case {
        int32_t width;
        int32_t height;
        int32_t expectedWidth;  // the client area after the resize
        int32_t expectedHeight;
        Rect text;
        Rect panel;
    };
    // The client is held to at least 5655 wide and 1365 high, which is the panel's 1095 plus a 270
    // strip of text; for example, 100 x 100 becomes 5655 x 1365 with the panel at x 0. At 5656
    // wide, centring gives 0.5, rounded down to 0, while the text grows to 271.
    const Case cases[] = {
        {12000, 9000, 12000, 9000, {0, 0, 12000, 7905}, {3172, 7905, 5655, 1095}},
        {5655, 1365, 5655, 1365, {0, 0, 5655, 270}, {0, 270, 5655, 1095}},
        {5656, 1366, 5656, 1366, {0, 0, 5656, 271}, {0, 271, 5655, 1095}},
        // Narrower than the panel: as wide as the panel.
        {4000, 8625, 5655, 8625, {0, 0, 5655, 7530}, {0, 7530, 5655, 1095}},
        // Lower than the panel and a strip of text: the panel plus 270.
        {9120, 1000, 9120, 1365, {0, 0, 9120, 270}, {1732, 270, 5655, 1095}},
        {9120, 1364, 9120, 1365, {0, 0, 9120, 270}, {1732, 270, 5655, 1095}},
        {100, 100, 5655, 1365, {0, 0, 5655, 270}, {0, 270, 5655, 1095}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Document document = PowerExample();
        ScriptedPlatform platform;
        FormText form(document, platform);
        form.Show();
        form.UserResize(c.width, c.height);
        EXPECT_EQ(form.ClientWidth(), c.expectedWidth);
        EXPECT_EQ(form.ClientHeight(), c.expectedHeight);
        EXPECT_EQ(form.txtNet.Geometry(), c.text);
        EXPECT_EQ(form.frmInit2.Geometry(), c.panel);
    }
}

class FormTextLongRecordTest : public FormTextTest {
  protected:
    FormTextLongRecordTest() : FormTextTest(LongRecordExample()) {}
};

TEST_F(FormTextLongRecordTest, SwitchingTheFormRebuildsTheTextAndDiscardsEdits) {
    const std::u16string dk = BuildNetlistText(document, NetlistForm::DkStandard);
    const std::u16string oneLine = BuildNetlistText(document, NetlistForm::OneNetPerLine);
    // The example must give different text in the two forms, or the switching checks below would
    // prove nothing.
    ASSERT_NE(dk, oneLine);
    form.Show();
    EXPECT_EQ(form.txtNet.Text(), dk);

    // Each switch to the other form discards the typed text and rebuilds it from the document.
    form.txtNet.UserType(u"edited by hand");
    form.optWriteMode(1).UserChoose();
    EXPECT_EQ(form.SelectedForm(), NetlistForm::OneNetPerLine);
    EXPECT_EQ(form.txtNet.Text(), oneLine);

    form.txtNet.UserType(u"edited again");
    form.optWriteMode(0).UserChoose();
    EXPECT_EQ(form.txtNet.Text(), dk);

    // Choosing the chosen form again is no change: the edit stays.
    form.txtNet.UserType(u"kept");
    form.optWriteMode(0).UserChoose();
    EXPECT_EQ(form.txtNet.Text(), u"kept");
}

// Neither path opens a dialog or shows a message.
TEST_F(FormTextTest, CancelAndTheTitleBarCloseWithoutSaving) {
    form.Show();
    form.cmdCancel.UserPress();
    EXPECT_FALSE(form.IsShown());
    form.Show();
    form.Close();
    EXPECT_FALSE(form.IsShown());
    EXPECT_TRUE(platform.Dialogs().empty());
    EXPECT_TRUE(platform.Messages().empty());
}

}  // namespace
}  // namespace kavrel::test
