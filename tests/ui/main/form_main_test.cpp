/*
 * Checks the main window's fixed layout and its behaviour right after start-up, on the `form`,
 * `document` and `platform` that MainWindowFixture supplies. Controls are looked up by name and
 * array index. Each one's kind, caption, rectangle and containing frame are compared with a table,
 * and the form's own size and resize limits are checked too. Further tests pin down list fonts and
 * selection modes, the full tab order, the menu bar, the values shown after Show, and which
 * buttons carry a handler. Each TEST_F builds its own fixture, so no test sees another's changes.
 */
#include "ui/main/form_main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/unicode.h"
#include "support/main_window_fixture.h"

namespace kavrel {
namespace {

using FormMainTest = test::MainWindowFixture;

// The table covers a sample of controls, not all of them. kNoIndex marks a control that is not an
// array member, and a number picks one member of a control array. For example, cmdAddChipToNet 1
// and 2 are two buttons at different places with different captions.
TEST_F(FormMainTest, ControlsHaveTheirNamesCaptionsPlacesAndFrames) {
    // The four Rect numbers read as left, top, width and height. For example, frmNet's 11160 +
    // 2055 = 13215 stays inside the 13260-wide client area checked below.
    struct Expected {
        const char16_t* name;
        int16_t index;
        ControlKind kind;
        const char16_t* caption;
        Rect geometry;
        const char16_t* frame;  // nullptr: the client area
    };
    // The rectangles of controls inside a frame are relative to that frame. optShowUsedPin(2) at
    // 240, 240 lies within Frame1's 3855 x 615, not within the form.
    const Expected table[] = {
        {u"lstChip", kNoIndex, ControlKind::ListBox, u"", {120, 480, 2295, 7080}, nullptr},
        {u"lstNet", kNoIndex, ControlKind::ListBox, u"", {8760, 480, 2295, 6360}, nullptr},
        {u"cmdScanFreePin",
         kNoIndex,
         ControlKind::CommandButton,
         u"未接続ピン\r\nを全て表示",
         {5400, 960, 1095, 495},
         nullptr},
        {u"cmdAddChipToNet",
         1,
         ControlKind::CommandButton,
         u"→ネットに\r\n追加",
         {5400, 3600, 1095, 495},
         nullptr},
        {u"cmdAddChipToNet",
         2,
         ControlKind::CommandButton,
         u"ピンを\r\nNCに登録",
         {5400, 5040, 1095, 495},
         nullptr},
        {u"txtFreePin", kNoIndex, ControlKind::TextBox, u"", {6000, 1560, 495, 270}, nullptr},
        {u"cmdChipJump", 0, ControlKind::CommandButton, u"NULL", {960, 8040, 615, 375}, nullptr},
        {u"cmdChipJump", 7, ControlKind::CommandButton, u"IC", {4560, 8040, 615, 375}, nullptr},
        {u"Frame1",
         kNoIndex,
         ControlKind::Frame,
         u"配線済ピン/部品　　非表示",
         {1320, 8640, 3855, 615},
         nullptr},
        {u"optShowUsedPin",
         2,
         ControlKind::OptionButton,
         u"部品/ピン",
         {240, 240, 1095, 255},
         u"Frame1"},
        {u"frmNet",
         kNoIndex,
         ControlKind::Frame,
         u"ネット名追加/編集",
         {11160, 360, 2055, 6615},
         nullptr},
        {u"cmdNetDelete",
         kNoIndex,
         ControlKind::CommandButton,
         u"選択したネット名を\r\n削除する",
         {120, 3150, 1815, 495},
         u"frmNet"},
        {u"chkNetSort",
         kNoIndex,
         ControlKind::CheckBox,
         u"ソート",
         {120, 5640, 1215, 255},
         u"frmNet"},
        {u"frmChip",
         kNoIndex,
         ControlKind::Frame,
         u"部品リストを編集",
         {5400, 7200, 7815, 2055},
         nullptr},
        {u"cmdChipAdd",
         1,
         ControlKind::CommandButton,
         u"まとめて追加",
         {3780, 1470, 1095, 375},
         u"frmChip"},
        {u"Label2",
         kNoIndex,
         ControlKind::Label,
         u"[  連番追加　]",
         {120, 780, 1815, 255},
         u"frmChip"},
    };
    for (const Expected& e : table) {
        // Find returns nullptr when no control has that name and index.
        const Control* control = form.Find(e.name, e.index);
        // ASSERT rather than EXPECT: it ends the test before the lines below dereference a null
        // control, and it prints the name converted to UTF-8.
        ASSERT_NE(control, nullptr) << Utf16ToUtf8(e.name);
        EXPECT_EQ(control->Kind(), e.kind);
        // A "\r\n" inside a caption splits the button text over two lines, so the caption must
        // match with the break included.
        EXPECT_EQ(control->Caption(), e.caption);
        EXPECT_EQ(control->Geometry(), e.geometry);
        // A null frame in the table means the control sits directly on the form, so Container()
        // must be null as well.
        if (e.frame == nullptr) {
            EXPECT_EQ(control->Container(), nullptr);
        } else {
            // The container is checked for null before its Name() is read.
            ASSERT_NE(control->Container(), nullptr);
            EXPECT_EQ(control->Container()->Name(), e.frame);
        }
    }
    EXPECT_EQ(form.Name(), u"formMain");
    EXPECT_EQ(form.Caption(), u"Kavrel");
    EXPECT_EQ(form.ClientWidth(), 13260);
    EXPECT_EQ(form.ClientHeight(), 9315);
    // The window may grow, never shrink below the design size.
    EXPECT_TRUE(form.Resizable());
    // The minimum client size equals the design size 13260 x 9315, so the window can only grow
    // from where it starts.
    EXPECT_EQ(form.MinimumClientWidth(), 13260);
    EXPECT_EQ(form.MinimumClientHeight(), 9315);
}

// For every control that has a container, its rectangle must lie within the frame's own width and
// height, starting at 0, 0. For example, cmdNetDelete ends at 120 + 1815 = 1935 across and 3150 +
// 495 = 3645 down, inside frmNet's 2055 x 6615.
TEST_F(FormMainTest, ControlsInsideTheFramesFitThem) {
    for (const Control* control : form.Controls()) {
        const Frame* frame = control->Container();
        if (frame == nullptr) {
            continue;
        }
        const Rect& r = control->Geometry();
        // Right() and Bottom() are compared with the frame's width and height, not with its right
        // and bottom edges, because child coordinates start at the frame's corner.
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.Right() <= frame->Geometry().width &&
                    r.Bottom() <= frame->Geometry().height)
            << Utf16ToUtf8(control->Name());
    }
}

TEST_F(FormMainTest, ListsFontsAndSelectionModes) {
    // The chip list and both pin lists allow several selected rows; only the net list below is
    // single-select.
    for (ListBox* list : {&form.lstChip, &form.lstChipPin, &form.lstNetPin}) {
        EXPECT_EQ(list->Selection(), SelectionMode::Multi);
    }
    EXPECT_EQ(form.lstNet.Selection(), SelectionMode::Single);
    // front() is the first font family asked for; any further families are fallbacks.
    EXPECT_EQ(form.lstChip.Font().families.front(), u"ＭＳ ゴシック");
    EXPECT_EQ(form.lstNet.Font().pointSize, 9.0);
    EXPECT_EQ(form.cmdChipJump(3).Font().pointSize, 9.75);
    EXPECT_TRUE(form.cmdChipJump(3).Font().fixedPitch);
    // The net-add button keeps the system default font instead of setting its own.
    EXPECT_TRUE(form.cmdNetAdd.Font().IsSystemDefault());
}

// The order is compared through DisplayName, which appends the array index in brackets, as in
// "txtChip(0)". Controls outside the tab order, such as labels and frames, do not appear in the
// list.
TEST_F(FormMainTest, TabOrderFollowsTheWindowsTable) {
    std::vector<std::u16string> names;
    for (const Control* control : form.TabOrder()) {
        names.push_back(control->DisplayName());
    }
    const std::vector<std::u16string> expected = {
        u"lstChip",
        u"lstChipPin",
        u"txtChip(0)",
        u"txtPinNum(0)",
        u"cmdChipAdd(0)",
        u"cmdChipDelete",
        u"cmdPinRename",
        u"txtPinRename",
        u"txtChip(1)",
        u"txtPinNum(1)",
        u"txtAddNum",
        u"cmdChipAdd(1)",
        u"cmdAddChipToNet(1)",
        u"cmdChipDeleteFromNet",
        u"cmdShowPinNet",
        u"cmdShowPinChip",
        u"cmdScanFreePin",
        u"txtFreePin",
        u"lstNetPin",
        u"lstNet",
        u"txtNetAdd",
        u"cmdNetAdd",
        u"cmdRenban",
        u"cmdNetDelete",
        u"cmdNetMove(0)",
        u"cmdNetMove(1)",
        u"chkNetSort",
        u"cmdAddChipToNet(0)",
        u"cmdNetRename",
        u"cmdChipJump(1)",
        u"cmdChipJump(2)",
        u"cmdChipJump(3)",
        u"cmdChipJump(4)",
        u"cmdChipJump(5)",
        u"cmdChipJump(6)",
        u"Command7",
        u"txtNetRename",
        u"Command8",
        u"txtNetName",
        u"optShowUsedPin(0)",
        u"optShowUsedPin(1)",
        u"optShowUsedPin(2)",
        u"txtSearchNetByPin",
        u"cmdSearchNetByPin",
        u"cmdNetJumpToGND",
        u"cmdAddChipToNet(2)",
        u"cmdAddPinToChip",
        u"cmdDelPinFromChip",
        u"cmdChipNoneSelect",
        u"cmdChipJump(7)",
        u"cmdNetAddedBefore",
    };
    EXPECT_EQ(names, expected);
    // txtChip(0) is the third entry in the expected list, so its zero-based tab index is 2.
    EXPECT_EQ(form.txtChip(0).TabIndex(), 2);
    // A label takes no focus, and -1 marks that it has no place in the tab order.
    EXPECT_EQ(form.Label1.TabIndex(), -1);
}

// The bar is flattened into one list: each menu's caption, then each of its items as two spaces,
// the item name and its caption. Separators have the caption "-", and "&" marks the access key.
TEST_F(FormMainTest, MenuBarItemsInOrder) {
    std::vector<std::u16string> captions;
    for (const MenuItem* menu : form.MenuBar()) {
        captions.push_back(menu->Caption());
        for (const MenuItem* item : menu->Items()) {
            captions.push_back(u"  " + item->Name() + u" " + item->Caption());
        }
    }
    EXPECT_EQ(captions, (std::vector<std::u16string>{
                            u"ファイル(&F)",
                            u"  mnFileNew 新規作成(&N)",
                            u"  mnFileOpen 開く(&O)",
                            u"  mnFileSave 上書き保存(&S)",
                            u"  mnFileSaveAs 名前をつけて保存(&A)...",
                            u"  mnFileBar0 -",
                            u"  mnFileImport ネットリストをインポート",
                            u"  mnFileExport ネットリストを出力",
                            u"  mnFileBar1 -",
                            u"  mnFileRecent 最近使ったファイル(&R)",
                            u"  mnFileBar2 -",
                            u"  mnFileExit 終了(&X)",
                            u"編集(&E)",
                            u"  mnEditUndo 元に戻す(&U)",
                            u"  mnEditRedo やり直し(&R)",
                            u"ヘルプ(&H)",
                            u"  mnHelpIndex 操作説明(&I)",
                            u"  mnHelpBar0 -",
                            u"  mnHelpVersion バージョン情報(&V)",
                        }));
}

// Show sets the start values: option 1 of optShowUsedPin is on, the sort box is checked, jump
// button 0 is hidden, and focus is in the chip list. The counters and the busy flag start at zero
// or off, and no project file name is set. Nothing has been shown on the scripted platform yet.
TEST_F(FormMainTest, StartsWithTheInitialStateAndTheFocusInTheChipList) {
    form.Show();
    EXPECT_TRUE(form.IsShown());
    EXPECT_TRUE(form.optShowUsedPin(1).Value());
    EXPECT_FALSE(form.optShowUsedPin(0).Value());
    EXPECT_EQ(form.chkNetSort.Value(), 1);
    EXPECT_FALSE(form.cmdChipJump(0).Visible());
    EXPECT_TRUE(form.cmdChipJump(1).Visible());
    EXPECT_EQ(form.Focused(), &form.lstChip);
    EXPECT_EQ(form.LastJumpIndex, 0);
    EXPECT_EQ(form.PrevNetIndex, 0);
    EXPECT_FALSE(form.ChipListBusy);
    EXPECT_TRUE(form.ProjectFileName.empty());
    EXPECT_TRUE(platform.Messages().empty());
    EXPECT_TRUE(platform.Errors().empty());
}

// Even with an unsaved net added to the document, exit closes the window and the platform records
// no message.
TEST_F(FormMainTest, ExitClosesTheWindowWithoutAQuestion) {
    form.Show();
    document.Nets.push_back(Net{u"GND", false});
    form.mnFileExit.UserChoose();
    EXPECT_FALSE(form.IsShown());
    EXPECT_TRUE(platform.Messages().empty());
}

// The handlers are std::function members, so testing them as bool tells whether an action is
// attached. Command7 and cmdNetAddedBefore have none, while their neighbours do.
TEST_F(FormMainTest, InertButtonsHaveNoAction) {
    EXPECT_FALSE(form.Command7.onClick);
    EXPECT_FALSE(form.cmdNetAddedBefore.onClick);
    EXPECT_TRUE(form.Command8.onClick);  // the net check
    EXPECT_TRUE(form.cmdChipJump(1).onClick);
    EXPECT_TRUE(form.txtNetAdd.onKeyDown);
}

}  // namespace
}  // namespace kavrel
