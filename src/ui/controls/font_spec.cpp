/*
 * Builds the two font requests: the default one with no families, and a fixed-pitch one that lists
 * its families in order of preference at the given point size.
 */
#include "ui/controls/font_spec.h"

namespace kavrel {

FontSpec FontSpec::SystemDefault() {
    return FontSpec{};
}

FontSpec FontSpec::JapaneseFixed(double pointSize) {
    FontSpec font;
    font.families = {u"ＭＳ ゴシック", u"MS Gothic", u"IPAGothic", u"Noto Sans Mono CJK JP",
                     u"VL Gothic"};
    font.pointSize = pointSize;
    font.fixedPitch = true;
    return font;
}

}  // namespace kavrel
