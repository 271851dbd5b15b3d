#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

#include "ui/controls/geometry.h"

namespace kavrel {

// Device-independent pixels for a length in twips, rounded to the nearest pixel.
inline int TwipsToPixelsRounded(int32_t twips) {
    return static_cast<int>(std::lround(TwipsToPixels(twips)));
}

inline QRect ToPixelRect(const Rect& twips) {
    return QRect(TwipsToPixelsRounded(twips.left), TwipsToPixelsRounded(twips.top),
                 TwipsToPixelsRounded(twips.width), TwipsToPixelsRounded(twips.height));
}

inline QSize ToPixelSize(int32_t widthTwips, int32_t heightTwips) {
    return QSize(TwipsToPixelsRounded(widthTwips), TwipsToPixelsRounded(heightTwips));
}

}  // namespace kavrel
