#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/controls/control.h"

namespace kavrel::scenario {

inline constexpr std::u16string_view kMainWindow = u"formMain";
// The windows that formMain opens over itself.
inline constexpr std::array<std::u16string_view, 3> kChildWindows = {u"formText", u"frmAbout",
                                                                     u"frmNetCheck"};

// A control as scripts name it: "txtChip(0)", "lstChip", "formText.cmdSave(1)".
struct ControlPath {
    std::u16string window = std::u16string(kMainWindow);
    std::u16string name;
    int16_t index = kNoIndex;

    std::string Display() const;  // the name as written in scripts, UTF-8
};

// Parses a control name; throws StepFailure when it is malformed or names an unknown window.
ControlPath ParseControlPath(std::u16string_view word);

// Whether a word names one of the child windows: "formText", "frmAbout", "frmNetCheck".
bool IsChildWindowName(std::u16string_view word);
// Whether a word names one of the windows: "formMain" or a child window.
bool IsWindowName(std::u16string_view word);

}  // namespace kavrel::scenario
