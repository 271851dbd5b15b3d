// The main window's control table: captions, places in twips, frames, fonts, list modes and the
// tab order.
#include <vector>

#include "ui/main/form_main.h"

namespace kavrel {

namespace {

// Sets caption, geometry and container together; when `frame` is given, the geometry is measured
// inside that frame, as the option buttons of Frame1 show with a top of 240.
void Place(Control& control, std::u16string caption, Rect geometry, Frame* frame = nullptr) {
    control.SetCaption(std::move(caption));
    control.SetGeometry(geometry);
    control.SetContainer(frame);
}

}  // namespace

// Every control gets its design place here, and the window's size and caption are set as well.
void FormMain::LayOutControls() {
    SetCaption(std::u16string(kApplicationTitle));
    // The design size is also the smallest: the window may only grow (form_main_resize.cpp).
    SetClientSize(13260, 9315);
    // Form_Resize measures the extra width and height against this minimum, so the design size and
    // the minimum must stay equal or the controls would jump when the window is first resized.
    SetMinimumClientSize(13260, 9315);
    SetResizable(true);

    mnEditUndo.SetShortcuts({u"Ctrl+Z"});
    mnEditRedo.SetShortcuts({u"Ctrl+Y", u"Ctrl+Shift+Z"});

    // Lists: the rows are columns of blanks, so they need the fixed-pitch font.
    const FontSpec listFont = FontSpec::JapaneseFixed(9.0);
    // Rects are left, top, width, height in twips. lstNetPin starts lower, at 840, to leave room
    // for txtNetName above it, which sits at 480 with a height of 270.
    Place(lstChip, u"", {120, 480, 2295, 7080});
    Place(lstChipPin, u"", {2520, 480, 2775, 7080});
    Place(lstNetPin, u"", {6600, 840, 2055, 6000});
    Place(lstNet, u"", {8760, 480, 2295, 6360});
    // Only lstNet stays single-select, because its current row is the one net the net-pin list
    // shows.
    for (ListBox* list : {&lstChip, &lstChipPin, &lstNetPin}) {
        list->SetSelectionMode(SelectionMode::Multi);
        list->SetFont(listFont);
    }
    lstNet.SetSelectionMode(SelectionMode::Single);
    lstNet.SetFont(listFont);

    // Headings above the lists, over the columns of the rows they head.
    Place(lblChip_Name, u"部品名", {120, 240, 1095, 255});
    Place(lblChip_PinNum, u"ピン数", {1320, 240, 1095, 255});
    Place(lblChipPin_Name, u"ピン名", {2520, 240, 1095, 255});
    Place(lblChipPin_Net, u"接続ネット名", {4080, 240, 1215, 255});
    Place(Label1, u"ネット内接続ピン一覧", {6600, 240, 2055, 255});
    Place(lblNet_Name, u"ネット名", {8760, 240, 1215, 255});
    Place(lblNet_PinNum, u"接続ピン数", {10020, 240, 1035, 255});

    // Wiring and look-up column, net-pin panel
    Place(cmdScanFreePin, u"未接続ピン\r\nを全て表示", {5400, 960, 1095, 495});
    Place(Label5, u"ピン数", {5400, 1575, 495, 255});
    Place(txtFreePin, u"", {6000, 1560, 495, 270});
    Place(cmdAddChipToNet(0), u"→新規登録", {5400, 2280, 1095, 495});
    Place(cmdAddChipToNet(1), u"→ネットに\r\n追加", {5400, 3600, 1095, 495});
    Place(cmdChipDeleteFromNet, u"←ネットから\r\n削除", {5400, 4200, 1095, 495});
    Place(cmdAddChipToNet(2), u"ピンを\r\nNCに登録", {5400, 5040, 1095, 495});
    Place(cmdShowPinNet, u"選択ピン\r\nネット切替→", {5400, 5880, 1095, 495});
    Place(cmdShowPinChip, u"←選択ピン\r\n部品表示", {5400, 6480, 1095, 495});
    Place(txtNetName, u"", {6600, 480, 2055, 270});
    Place(Label7, u"ピン名で検索", {6600, 6960, 1095, 255});
    Place(txtSearchNetByPin, u"", {7680, 6920, 1095, 270});
    Place(cmdSearchNetByPin, u"検索", {8880, 6920, 735, 255});
    Place(cmdNetJumpToGND, u"GND/前へ", {9720, 6920, 1215, 255});

    // Bottom left: jump buttons, selection reset, view options
    Place(Label6, u"部品表示　ジャンプ", {240, 7800, 1695, 255});
    // Indexed by button index, so it must hold one caption per cmdChipJump entry, 8 of them for
    // indexes 0 to 7.
    const char16_t* const jumpCaptions[] = {u"NULL", u"C", u"CN", u"D", u"L", u"R", u"U", u"IC"};
    for (int16_t i = 0; i < cmdChipJump.Count(); ++i) {
        // Buttons 1 to 7 run in a row 720 twips apart: 1 is at 240, 2 at 960, and 7 at 240 + 720*6
        // = 4560. Button 0 shares 960 with button 2 but is hidden.
        const int32_t left = i == 0 ? 960 : 240 + 720 * (i - 1);
        Place(cmdChipJump(i), jumpCaptions[i], {left, 8040, 615, 375});
        cmdChipJump(i).SetFont(FontSpec::JapaneseFixed(9.75));
    }
    cmdChipJump(0).SetVisible(false);
    Place(cmdChipNoneSelect, u"全選択\r\n解除", {120, 8640, 1095, 615});
    Place(Frame1, u"配線済ピン/部品　　非表示", {1320, 8640, 3855, 615});
    // The three options run right to left inside Frame1: index 2 at 240, index 1 at 1560, index 0
    // at 2520.
    Place(optShowUsedPin(0), u"全表示", {2520, 240, 975, 225}, &Frame1);
    Place(optShowUsedPin(1), u"ピン", {1560, 240, 615, 225}, &Frame1);
    Place(optShowUsedPin(2), u"部品/ピン", {240, 240, 1095, 255}, &Frame1);
    // Below the lists and left of frmChip.
    Line7.SetEndpoints(120, 7680, 5280, 7680);
    Line8.SetEndpoints(5280, 7680, 5280, 9255);

    // Net editing frame, top to bottom; a line between each pair of groups.
    Place(frmNet, u"ネット名追加/編集", {11160, 360, 2055, 6615});
    // From here on the positions are inside frmNet. Line1 to Line6 are placed with a height of 0,
    // which makes each one a horizontal rule between groups.
    Place(lblAddNet_Name, u"追加ネット名", {120, 300, 1815, 255}, &frmNet);
    Place(txtNetAdd, u"", {120, 570, 1680, 270}, &frmNet);
    // The 135-wide button starts where txtNetAdd ends, at 120 + 1680 = 1800.
    Place(cmdNetAddedBefore, u"", {1800, 570, 135, 270}, &frmNet);
    Place(cmdNetAdd, u"ネット名を追加登録", {120, 930, 1815, 375}, &frmNet);
    Place(Line1, u"", {120, 1440, 1815, 0}, &frmNet);
    Place(cmdRenban, u"選択の次名を登録", {120, 1560, 1815, 375}, &frmNet);
    Place(Line2, u"", {120, 2070, 1815, 0}, &frmNet);
    Place(txtNetRename, u"", {120, 2190, 1815, 270}, &frmNet);
    Place(cmdNetRename, u"選択ネット名を変更", {120, 2520, 1815, 375}, &frmNet);
    Place(Line3, u"", {120, 3030, 1815, 0}, &frmNet);
    Place(cmdNetDelete, u"選択したネット名を\r\n削除する", {120, 3150, 1815, 495}, &frmNet);
    Place(Line4, u"", {120, 3780, 1815, 0}, &frmNet);
    Place(Command8, u"ネット　チェック", {120, 3900, 1815, 375}, &frmNet);
    Place(Line5, u"", {120, 4410, 1815, 0}, &frmNet);
    Place(Label3, u"選択ネット", {120, 4620, 900, 255}, &frmNet);
    Place(Label4, u"位置変更", {120, 4920, 900, 255}, &frmNet);
    Place(cmdNetMove(0), u"上に移動", {1080, 4530, 855, 375}, &frmNet);
    Place(cmdNetMove(1), u"下に移動", {1080, 4980, 855, 375}, &frmNet);
    Place(Line6, u"", {120, 5490, 1815, 0}, &frmNet);
    Place(chkNetSort, u"ソート", {120, 5640, 1215, 255}, &frmNet);

    // Chip editing frame: single chip (top row), series (below), pin and chip commands (right).
    Place(frmChip, u"部品リストを編集", {5400, 7200, 7815, 2055});
    Place(lblAddChip_Name(0), u"部品名", {120, 330, 1095, 255}, &frmChip);
    Place(txtChip(0), u"", {1260, 300, 1095, 270}, &frmChip);
    Place(lblAddChip_PinNum(0), u"ピン数", {2400, 330, 615, 255}, &frmChip);
    Place(txtPinNum(0), u"", {3060, 300, 615, 270}, &frmChip);
    Place(cmdChipAdd(0), u"追加する", {3780, 255, 1095, 375}, &frmChip);
    Place(Label2, u"[  連番追加　]", {120, 780, 1815, 255}, &frmChip);
    Place(lblAddChip_Name(1), u"初期部品名", {120, 1140, 1095, 255}, &frmChip);
    Place(txtChip(1), u"", {1260, 1110, 1095, 270}, &frmChip);
    Place(lblAddChip_PinNum(1), u"ピン数", {2400, 1140, 615, 255}, &frmChip);
    Place(txtPinNum(1), u"", {3060, 1110, 615, 270}, &frmChip);
    Place(lblAddChip_Num, u"追加部品数", {120, 1530, 1095, 255}, &frmChip);
    Place(txtAddNum, u"", {1260, 1500, 1095, 270}, &frmChip);
    Place(cmdChipAdd(1), u"まとめて追加", {3780, 1470, 1095, 375}, &frmChip);
    Place(cmdAddPinToChip, u"ピン追加", {5040, 255, 1215, 375}, &frmChip);
    Place(cmdDelPinFromChip, u"ピン削除", {6360, 255, 1335, 375}, &frmChip);
    Place(txtPinRename, u"", {5040, 780, 1215, 270}, &frmChip);
    Place(cmdPinRename, u"選択ピン名変更", {6360, 735, 1335, 375}, &frmChip);
    Place(Command7, u"特殊部品登録", {5040, 1470, 1215, 375}, &frmChip);
    Place(cmdChipDelete, u"選択部品削除", {6360, 1470, 1335, 375}, &frmChip);

    // The recent files are filled at start-up (RefreshRecentFilesMenu).
    mnFileRecent.SetEnabled(false);
    for (MenuItem* item : mnFileRecentFile) {
        item->SetVisible(false);
    }

    // Must stay last: each growth rule copies the control's current Geometry() as its design
    // place, so a control placed after this call would be recorded at a stale place.
    RecordGrowthRules();
}

// The order is built in the sequence focus moves with Tab. It is not the on-screen order:
// cmdAddChipToNet(0) and cmdNetRename come after the net frame's buttons.
void FormMain::ArrangeTabOrder() {
    std::vector<Control*> order = {
        &lstChip,
        &lstChipPin,
        &txtChip(0),
        &txtPinNum(0),
        &cmdChipAdd(0),
        &cmdChipDelete,
        &cmdPinRename,
        &txtPinRename,
        &txtChip(1),
        &txtPinNum(1),
        &txtAddNum,
        &cmdChipAdd(1),
        &cmdAddChipToNet(1),
        &cmdChipDeleteFromNet,
        &cmdShowPinNet,
        &cmdShowPinChip,
        &cmdScanFreePin,
        &txtFreePin,
        &lstNetPin,
        &lstNet,
        &txtNetAdd,
        &cmdNetAdd,
        &cmdRenban,
        &cmdNetDelete,
        &cmdNetMove(0),
        &cmdNetMove(1),
        &chkNetSort,
        &cmdAddChipToNet(0),
        &cmdNetRename,
    };
    // Only buttons 1 to 6 go here. Button 7 ("IC") is appended near the end below, and button 0 is
    // never added.
    for (int16_t i = 1; i <= 6; ++i) {  // the jump buttons "C" to "U"
        order.push_back(&cmdChipJump(i));
    }
    for (Control* control : std::vector<Control*>{
             &Command7, &txtNetRename, &Command8, &txtNetName, &optShowUsedPin(0),
             &optShowUsedPin(1), &optShowUsedPin(2), &txtSearchNetByPin, &cmdSearchNetByPin,
             &cmdNetJumpToGND, &cmdAddChipToNet(2), &cmdAddPinToChip, &cmdDelPinFromChip,
             &cmdChipNoneSelect, &cmdChipJump(7), &cmdNetAddedBefore}) {
        order.push_back(control);
    }
    // Controls missing from the order, such as the labels, frames and lines, are left to
    // SetTabOrder.
    SetTabOrder(order);
}

}  // namespace kavrel
