/*
 * Overrides the toggle step so that a click only calls onUserClick; the handler runs from a copy,
 * so it may replace onUserClick while it runs.
 */
#include "qt/mirrored_buttons.h"

namespace kavrel {

void MirroredCheckBox::nextCheckState() {
    if (onUserClick) {
        auto handler = onUserClick;
        handler();
    }
}

MirroredRadioButton::MirroredRadioButton(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(false);
}

void MirroredRadioButton::nextCheckState() {
    if (onUserClick) {
        auto handler = onUserClick;
        handler();
    }
}

}  // namespace kavrel
