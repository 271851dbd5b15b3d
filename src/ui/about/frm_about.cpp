/*
 * Builds the version window: the constructor adds its four controls, lays them out once and wires
 * the load and OK handlers. Each load then writes the window caption, the title with the
 * three-part version number, and the two-line description.
 */
#include "ui/about/frm_about.h"

#include <string>
#include <utility>

#include "kavrel_version.h"

namespace kavrel {

namespace {

// The icon the view shows in picIcon; it is the program's own icon.
constexpr std::u16string_view kIconName = u"kavrel";

// std::to_string yields only ASCII digits and a sign, so widening each char gives the same UTF-16
// text.
std::u16string Decimal(int number) {
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

void Place(Control& control, std::u16string caption, Rect geometry) {
    control.SetCaption(std::move(caption));
    control.SetGeometry(geometry);
}

}  // namespace

FrmAbout::FrmAbout()
    : Form(u"frmAbout"),
      picIcon(Add<PictureBox>(u"picIcon")),
      lblTitle(Add<Label>(u"lblTitle")),
      lblDescription(Add<Label>(u"lblDescription")),
      cmdOK(Add<CommandButton>(u"cmdOK")) {
    LayOutControls();
    onLoad = [this] { Form_Load(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmAbout::LayOutControls() {
    // Sizes and places are in twips, like every control's geometry.
    SetClientSize(5520, 2160);
    SetResizable(false);
    Place(picIcon, u"", {240, 240, 540, 540});
    picIcon.SetIconName(std::u16string(kIconName));
    Place(lblTitle, u"", {1020, 240, 4260, 255});
    Place(lblDescription, u"", {1020, 600, 4260, 795});
    Place(cmdOK, u"OK", {4065, 1560, 1215, 375});
    cmdOK.SetDefault(true);
    // It is both the default and the cancel button, so Enter and Escape each reach cmdOK_Click and
    // close the window.
    cmdOK.SetCancel(true);
    SetTabOrder({&cmdOK});
}

std::u16string FrmAbout::TitleText() {
    return std::u16string(kApplicationTitle) + u"   Version " + Decimal(kVersionMajor) + u"." +
           Decimal(kVersionMinor) + u"." + Decimal(kVersionPatch);
}

void FrmAbout::Form_Load() {
    SetCaption(std::u16string(kApplicationTitle) + u"のﾊﾞｰｼﾞｮﾝ情報");
    lblTitle.SetCaption(TitleText());
    lblDescription.SetCaption(
        u"\r\n部品とネットを登録して配線リストを作り、\r\n"
        u"NET形式のネットリストとして出力します。");
}

void FrmAbout::cmdOK_Click() {
    Close();
}

}  // namespace kavrel
