/*
 * Shows the net check's findings: the constructor takes the findings, lays out the controls and
 * wires the handlers. Each load rebuilds the text as a totals line, then one CR LF line per
 * finding in the vector's order. A double-clicked line number therefore maps back to its finding
 * by subtracting kFirstFindingLine.
 */
#include "ui/check/frm_net_check.h"

#include <string>
#include <utility>

namespace kavrel {

namespace {

// The text's first line holds the totals; finding i is on line i + 1.
constexpr int32_t kFirstFindingLine = 1;

void Place(Control& control, std::u16string caption, Rect geometry) {
    control.SetCaption(std::move(caption));
    control.SetGeometry(geometry);
}

}  // namespace

FrmNetCheck::FrmNetCheck(std::vector<Finding> findings)
    : Form(u"frmNetCheck"),
      txtFindings(Add<TextBox>(u"txtFindings")),
      cmdClose(Add<CommandButton>(u"cmdClose")),
      findings_(std::move(findings)) {
    LayOutControls();
    onLoad = [this] { Form_Load(); };
    cmdClose.onClick = [this] { cmdClose_Click(); };
    txtFindings.onDblClick = [this](int32_t line) { txtFindings_DblClick(line); };
}

void FrmNetCheck::LayOutControls() {
    SetCaption(u"Kavrel ネット　チェック");
    SetClientSize(9120, 5400);
    SetResizable(false);
    Place(txtFindings, u"", {120, 120, 8880, 4545});
    txtFindings.SetMultiLine(true);
    // Long findings scroll sideways rather than wrap, so each stays one line.
    txtFindings.SetScrollBars(ScrollBars::Both);
    txtFindings.SetLocked(true);
    txtFindings.SetFont(FontSpec::JapaneseFixed(9.0));
    Place(cmdClose, u"閉じる", {7785, 4845, 1215, 375});
    cmdClose.SetDefault(true);
    cmdClose.SetCancel(true);
    SetTabOrder({&txtFindings, &cmdClose});
}

void FrmNetCheck::Form_Load() {
    std::u16string text = TotalsText(CountFindings(findings_)) + u"\r\n";
    for (const Finding& finding : findings_) {
        text += FindingLine(finding);
        text += u"\r\n";
    }
    txtFindings.SetText(std::move(text));
}

void FrmNetCheck::cmdClose_Click() {
    Close();
}

void FrmNetCheck::txtFindings_DblClick(int32_t line) {
    const int32_t index = line - kFirstFindingLine;
    if (index < 0 || index >= static_cast<int32_t>(findings_.size())) {
        return;  // the totals line
    }
    const Finding& finding = findings_[static_cast<size_t>(index)];
    if (finding.net == 0 && finding.chip == 0) {
        return;  // nothing to go to
    }
    Close();
    if (onJump) {
        // The window is already closed when the handler runs, and a copy is called so the handler
        // may replace onJump while it runs.
        auto jump = onJump;
        jump(finding);
    }
}

}  // namespace kavrel
