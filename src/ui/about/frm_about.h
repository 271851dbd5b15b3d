#pragma once

#include <string>

#include "ui/controls/all_controls.h"

namespace kavrel {

// The version window "frmAbout": the program's icon, its title and version, a short description,
// and an OK button that Enter and Escape press and that closes the window. It may be shown again
// after it was closed; every load writes the same texts.
class FrmAbout : public Form {
  public:
    FrmAbout();

    // ===== Controls =====
    PictureBox& picIcon;
    Label& lblTitle;
    Label& lblDescription;
    CommandButton& cmdOK;

    // ===== Events =====
    void Form_Load();
    void cmdOK_Click();

    // "Kavrel   Version 1.0.4": the title, three blanks, "Version", one blank, then the major,
    // minor and revision numbers in decimal.
    static std::u16string TitleText();

  private:
    void LayOutControls();
};

}  // namespace kavrel
