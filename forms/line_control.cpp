/*
 * Sizes a widget to the box around two end points and paints the line in it pixel by pixel. The
 * points stay in the parent's coordinates, so painting subtracts the widget's position.
 */
#include "forms/line_control.h"

#include "forms/color.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace forms {

Line::Line(QWidget* parent, QPoint from, QPoint to) : QWidget(parent), from_(from), to_(to) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The extra 1 keeps a horizontal or vertical line from having an empty box.
  setGeometry(std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::abs(to.x() - from.x()) + 1,
              std::abs(to.y() - from.y()) + 1);
}

void Line::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor colour = ToQColor(kSystemWindowText);
  const QPoint origin = pos();
  const int dx = to_.x() - from_.x();
  const int dy = to_.y() - from_.y();
  // Equal end points give no steps, so nothing is painted or divided by zero.
  const int steps = std::max(std::abs(dx), std::abs(dy));
  // One pixel a step from the first point on; the last point is left out.
  for (int i = 0; i < steps; ++i) {
    // From (0,0) to (4,2) this paints (0,0), (1,1), (2,1) and (3,2).
    const int x = from_.x() + static_cast<int>(std::lround(static_cast<double>(i) * dx / steps));
    const int y = from_.y() + static_cast<int>(std::lround(static_cast<double>(i) * dy / steps));
    painter.fillRect(QRect(QPoint(x, y) - origin, QSize(1, 1)), colour);
  }
}

}  // namespace forms
