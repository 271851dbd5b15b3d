/*
 * Shows the about box modally through ScriptedPlatform and checks its fixed texts, icon and
 * non-resizable frame. It also checks that its single OK button is both the default and the cancel
 * button and closes the box. ExpectTexts is shared so the second showing is checked against the
 * same texts as the first.
 */
#include "ui/about/frm_about.h"

#include <gtest/gtest.h>

#include "support/scripted_platform.h"

namespace kavrel {
namespace {

void ExpectTexts(const FrmAbout& about) {
    EXPECT_EQ(about.Caption(), u"Kavrelのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(about.lblTitle.Caption(), u"Kavrel   Version 1.0.4");
    const std::u16string& description = about.lblDescription.Caption();
    // An empty first line, then two lines of text.
    ASSERT_EQ(description.substr(0, 2), u"\r\n");
    const size_t secondBreak = description.find(u"\r\n", 2);
    ASSERT_NE(secondBreak, std::u16string::npos);
    // A break after index 2 makes the middle line non-empty; text after the second break makes the
    // last line non-empty.
    EXPECT_GT(secondBreak, 2u);
    EXPECT_GT(description.size(), secondBreak + 2);
    EXPECT_EQ(description.find(u"\r\n", secondBreak + 2), std::u16string::npos);
}

TEST(FrmAbout, ShowsTitleVersionDescriptionAndIcon) {
    ScriptedPlatform platform;
    FrmAbout about;
    EXPECT_EQ(about.Name(), u"frmAbout");
    platform.ShowModal(about);
    ASSERT_TRUE(about.IsShown());
    ExpectTexts(about);
    EXPECT_EQ(about.picIcon.IconName(), u"kavrel");
    EXPECT_EQ(about.cmdOK.Caption(), u"OK");
    EXPECT_FALSE(about.Resizable());
}

TEST(FrmAbout, OkIsTheDefaultAndCancelButtonAndCloses) {
    ScriptedPlatform platform;
    FrmAbout about;
    platform.ShowModal(about);
    EXPECT_EQ(about.DefaultButton(), &about.cmdOK);
    EXPECT_EQ(about.CancelButton(), &about.cmdOK);
    EXPECT_TRUE(about.cmdOK.HasFocus());
    // Pressing OK hides the form; the same object is then shown again below.
    about.cmdOK.UserPress();
    EXPECT_FALSE(about.IsShown());

    // Shown a second time, it shows the same texts.
    platform.ShowModal(about);
    EXPECT_TRUE(about.IsShown());
    ExpectTexts(about);
    about.Close();  // the title bar
    EXPECT_FALSE(about.IsShown());
}

}  // namespace
}  // namespace kavrel
