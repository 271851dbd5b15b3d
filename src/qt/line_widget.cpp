/*
 * Paints one line in the window-text colour across its widget: horizontal at a height of one
 * pixel, vertical at a width of one, otherwise the diagonal chosen by descending_.
 */
#include "qt/line_widget.h"

#include <QPainter>

namespace kavrel {

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Height is checked first, so a 1x1 widget draws horizontally.
    if (height() <= 1) {
        painter.drawLine(0, 0, right, 0);
    } else if (width() <= 1) {
        painter.drawLine(0, 0, 0, bottom);
    } else if (descending_) {
        painter.drawLine(0, 0, right, bottom);
    } else {
        painter.drawLine(0, bottom, right, 0);
    }
}

}  // namespace kavrel
