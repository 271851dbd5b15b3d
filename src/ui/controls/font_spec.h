#pragma once

#include <string>
#include <vector>

namespace kavrel {

// The font a control asks for. The view takes the first family it has; when none is available it
// uses the system's fixed font (fixedPitch) or the system's default font.
struct FontSpec {
    std::vector<std::u16string> families;  // empty: the system's default user-interface font
    double pointSize = 9.0;
    bool fixedPitch = false;

    bool IsSystemDefault() const { return families.empty(); }

    // The system's default font (all controls that ask for nothing special).
    static FontSpec SystemDefault();
    // The fixed-pitch Japanese font of the lists and the text view: "ＭＳ ゴシック", then its
    // look-alikes whose half-width glyphs are exactly half of the full-width ones, then the
    // system's fixed font. List rows are columns of blanks and rely on it.
    static FontSpec JapaneseFixed(double pointSize);

    bool operator==(const FontSpec&) const = default;
};

}  // namespace kavrel
