// The main window larger than its design size: the lists grow, the rest follows the edges.
#include <algorithm>

#include "ui/main/form_main.h"

namespace kavrel {

void FormMain::RecordGrowthRules() {
    growthRules_.clear();
    const auto follow = [this](Control& control, int8_t moveRight, int8_t widen, bool moveDown,
                               bool growDown) {
        growthRules_.push_back(
            {&control, control.Geometry(), moveRight, widen, moveDown, growDown});
    };
    // The chip side: the chip list grows down, the chip-pin list also takes its share of the
    // width. Their headings stay over the columns of the rows.
    follow(lstChip, 0, 0, false, true);
    follow(lstChipPin, 0, 1, false, true);
    // The wiring column and the net-pin panel move right with the chip-pin list's edge; the
    // net-pin list and its name box take the second share of the width.
    for (Control* control :
         {static_cast<Control*>(&cmdScanFreePin), static_cast<Control*>(&Label5),
          static_cast<Control*>(&txtFreePin), static_cast<Control*>(&cmdChipDeleteFromNet),
          static_cast<Control*>(&cmdShowPinNet), static_cast<Control*>(&cmdShowPinChip)}) {
        follow(*control, 1, 0, false, false);
    }
    for (CommandButton* button : cmdAddChipToNet) {
        follow(*button, 1, 0, false, false);
    }
    follow(Label1, 1, 2, false, false);
    follow(txtNetName, 1, 2, false, false);
    follow(lstNetPin, 1, 2, false, true);
    // The net list, its headings and the net editing frame keep to the right edge.
    follow(lstNet, 2, 0, false, true);
    follow(lblNet_Name, 2, 0, false, false);
    follow(lblNet_PinNum, 2, 0, false, false);
    follow(frmNet, 2, 0, false, false);
    // Below the lists: the search row under the net-pin list, the GND jump under the net list,
    // the chip editing frame beside the bottom-left area, under the wiring column it starts
    // at in the design, the bottom-left area at the left edge.
    follow(Label7, 1, 0, true, false);
    follow(txtSearchNetByPin, 1, 0, true, false);
    follow(cmdSearchNetByPin, 1, 0, true, false);
    follow(cmdNetJumpToGND, 2, 0, true, false);
    follow(frmChip, 1, 0, true, false);
    follow(Label6, 0, 0, true, false);
    for (CommandButton* button : cmdChipJump) {
        follow(*button, 0, 0, true, false);
    }
    follow(cmdChipNoneSelect, 0, 0, true, false);
    follow(Frame1, 0, 0, true, false);
}

void FormMain::Form_Resize() {
    // Never smaller than the design size, where the sums below are all 0.
    const int32_t extraWidth = std::max(0, ClientWidth() - MinimumClientWidth());
    const int32_t extraHeight = std::max(0, ClientHeight() - MinimumClientHeight());
    const int32_t chipShare = extraWidth / 2;
    const int32_t netShare = extraWidth - chipShare;
    const int32_t shifts[] = {0, chipShare, extraWidth};
    const int32_t widths[] = {0, chipShare, netShare};
    for (const GrowthRule& rule : growthRules_) {
        Rect place = rule.design;
        place.left += shifts[rule.moveRight];
        place.width += widths[rule.widen];
        place.top += rule.moveDown ? extraHeight : 0;
        place.height += rule.growDown ? extraHeight : 0;
        rule.control->SetGeometry(place);
    }
    // The two lines around the bottom-left area under the chip lists, as LayOutControls puts
    // them: under the lists, and beside the area at the chip-pin list's right edge.
    Line7.SetEndpoints(120, 7680 + extraHeight, 5280 + chipShare, 7680 + extraHeight);
    Line8.SetEndpoints(5280 + chipShare, 7680 + extraHeight, 5280 + chipShare, 9255 + extraHeight);
}

}  // namespace kavrel
