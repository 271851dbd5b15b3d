// The net check button "ネット　チェック" and the jump from one of its findings.
#include <memory>
#include <utility>
#include <vector>

#include "check/net_check.h"
#include "ui/check/frm_net_check.h"
#include "ui/main/form_main.h"
#include "ui/main/row_lookup.h"

namespace kavrel {

namespace {

constexpr int16_t kShowAllPins = 0;

}  // namespace

void FormMain::Command8_Click() {
    std::vector<Finding> findings = CheckDocument(document_);
    if (findings.empty()) {
        platform_.MessageBox(u"問題は見つかりませんでした。");
        return;
    }
    // Each check opens a new window over the findings of the document as it is now.
    auto window = std::make_unique<FrmNetCheck>(std::move(findings));
    window->onJump = [this](const Finding& finding) { JumpToFinding(finding); };
    frmNetCheck_ = std::move(window);
    platform_.ShowModal(*frmNetCheck_);
}

void FormMain::JumpToFinding(const Finding& finding) {
    if (finding.net >= 1 && finding.net <= document_.NetCount()) {
        // Row k of the net list shows net k.
        lstNet.SetCurrent(finding.net);
        lstNet.SetFocus();
        return;
    }
    if (finding.chip < 1 || finding.chip > document_.ChipCount()) {
        return;
    }
    if (!ShowFindingPin(finding) && !optShowUsedPin(kShowAllPins).Value()) {
        // The view option hides the chip or the pin: show everything (the option's click
        // refills the lists) and look again.
        optShowUsedPin(kShowAllPins).SetValue(true);
        ShowFindingPin(finding);
    }
}

bool FormMain::ShowFindingPin(const Finding& finding) {
    const int32_t chipRow = ChipRowOf(lstChip, finding.chip);
    if (chipRow <= 0) {
        return false;
    }
    lstChip.SetCurrent(chipRow);
    if (finding.pin == 0) {
        lstChip.SetFocus();
        return true;
    }
    for (int32_t row = 0; row < lstChipPin.RowCount(); ++row) {
        if (RowPin(lstChipPin, row) == PinAddress{finding.chip, finding.pin}) {
            lstChipPin.SetCurrent(row);
            lstChipPin.SetFocus();
            return true;
        }
    }
    lstChip.SetFocus();
    return false;
}

}  // namespace kavrel
