#pragma once
// The Line control: a straight line between two end points, one pixel wide in
// the window text colour, the last point left out. The mouse passes through it.

#include <QPoint>
#include <QWidget>

namespace forms {

class Line : public QWidget {
  Q_OBJECT

 public:
  // The end points (X1, Y1) and (X2, Y2) in pixels of the parent's client area.
  Line(QWidget* parent, QPoint from, QPoint to);

  QPoint From() const noexcept { return from_; }
  QPoint To() const noexcept { return to_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_;
  QPoint to_;
};

}  // namespace forms
