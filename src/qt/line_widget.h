#pragma once

#include <QWidget>

namespace kavrel {

// A plain one-pixel line from one corner of the widget to the other (horizontal, vertical or
// slanting), in the window text colour, as the window's separating lines are drawn.
class LineWidget : public QWidget {
    Q_OBJECT

  public:
    explicit LineWidget(QWidget* parent = nullptr);

    // The line's ends relative to the widget's top left corner; set with the geometry.
    void SetSlope(bool descending) { descending_ = descending; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool descending_ = true;
};

}  // namespace kavrel
