#pragma once
// The text box: one line of text that the user types.

#include <QLineEdit>

namespace forms {

class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr) : QLineEdit(parent) {}

  QString Text() const { return text(); }
  void SetText(const QString& value) { setText(value); }
};

}  // namespace forms
