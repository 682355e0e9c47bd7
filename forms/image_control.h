#pragma once
// The Image control: shows its picture from its top-left corner at the
// picture's own size, unstretched, cut off at the control's edges. An element
// of a control array knows its index.

#include "forms/picture.h"

#include <QWidget>

namespace forms {

class Image : public QWidget {
  Q_OBJECT

 public:
  // `index` is the element's index in its control array.
  explicit Image(QWidget* parent = nullptr, int index = 0);

  int Index() const noexcept { return index_; }
  const forms::Picture& Picture() const noexcept { return picture_; }
  void SetPicture(const forms::Picture& picture);

 signals:
  // The pointer moved over the element where no other control lies in front:
  // its index, the buttons, the shift keys and the position in twips.
  void MouseMove(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int index_;
  forms::Picture picture_;
  QImage pixels_;
};

}  // namespace forms
