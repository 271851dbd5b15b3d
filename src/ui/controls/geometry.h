#pragma once

#include <cstdint>

namespace kavrel {

// Window layouts are designed in twips. One twip is 1/15 of a device-independent pixel
// (a 96 dpi design); the view scales further for HiDPI screens.
inline constexpr int32_t kTwipsPerPixel = 15;

constexpr double TwipsToPixels(int32_t twips) {
    return static_cast<double>(twips) / kTwipsPerPixel;
}
constexpr int32_t PixelsToTwips(double pixels) {
    return static_cast<int32_t>(pixels * kTwipsPerPixel + (pixels < 0 ? -0.5 : 0.5));
}

// A control's place in twips, relative to its container (the form's client area or a frame).
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    int32_t Right() const { return left + width; }
    int32_t Bottom() const { return top + height; }

    bool operator==(const Rect&) const = default;
};

}  // namespace kavrel
