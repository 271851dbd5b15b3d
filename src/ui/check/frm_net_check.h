#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "check/finding.h"
#include "ui/controls/all_controls.h"

namespace kavrel {

// The findings window "frmNetCheck" of the net check: a read-only fixed-pitch text, a line of
// totals first and then one finding a line, and a close button that Enter and Escape press.
// Double-clicking a finding that names a net, a chip or a pin closes the window and then hands
// that finding to onJump, so the main window can select it.
class FrmNetCheck : public Form {
  public:
    explicit FrmNetCheck(std::vector<Finding> findings);

    // ===== Controls =====
    TextBox& txtFindings;
    CommandButton& cmdClose;

    // ===== Events =====
    void Form_Load();
    void cmdClose_Click();
    void txtFindings_DblClick(int32_t line);

    // Runs after the window closed on a double-click of a finding with a place to go.
    std::function<void(const Finding&)> onJump;

    const std::vector<Finding>& Findings() const { return findings_; }

  private:
    void LayOutControls();

    std::vector<Finding> findings_;
};

}  // namespace kavrel
