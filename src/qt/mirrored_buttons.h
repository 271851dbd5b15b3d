#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <functional>

namespace kavrel {

// A check box and an option button whose checked state only the control sets. A click (mouse or
// Space) does not change the state itself: it asks the control (onUserClick), and the control's
// new value comes back through the view. So the widget can never disagree with the control.
class MirroredCheckBox : public QCheckBox {
    Q_OBJECT

  public:
    using QCheckBox::QCheckBox;
    std::function<void()> onUserClick;

  protected:
    void nextCheckState() override;
};

// Exclusivity within a group is the control's (choosing one unchooses the others), so Qt's own
// auto-exclusive grouping is off: it would refuse to show a group with nothing chosen.
class MirroredRadioButton : public QRadioButton {
    Q_OBJECT

  public:
    explicit MirroredRadioButton(QWidget* parent = nullptr);
    std::function<void()> onUserClick;

  protected:
    void nextCheckState() override;
};

}  // namespace kavrel
