#pragma once
// A window of the program: a fixed single border (the user cannot resize it),
// no maximize button, its client area placed on the screen, and the Load event
// raised once before it is first shown.

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

namespace forms {

class Form : public QWidget {
  Q_OBJECT

 public:
  // `clientArea` is the place and size of the client area on the screen, in pixels.
  explicit Form(QRect clientArea);

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  void SetIcon(const QIcon& icon) { setWindowIcon(icon); }

  // The controls that Tab and Shift+Tab visit, in this order, round.
  void SetTabOrder(QList<QWidget*> controls) { tabOrder_ = std::move(controls); }
  const QList<QWidget*>& TabOrder() const noexcept { return tabOrder_; }

  // Raises Load (its errors are reported and start-up goes on), then shows the
  // window with the focus on the first control of the tab order. Call it once,
  // after every control is built.
  void Start();

 protected:
  // The Load event; runs inside forms::RunHandler.
  virtual void Load() {}

  void paintEvent(QPaintEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void focusFirstControl();
  // Whether `control` can take the focus now.
  static bool canFocus(const QWidget* control);

  QList<QWidget*> tabOrder_;
  bool started_ = false;
  bool exitAfterFirstPaint_ = false;
};

// Set to 1, this environment variable makes a window end the program right
// after its first paint; used to measure start-up.
inline constexpr char kExitAfterFirstPaintVariable[] = "BRINSELOT_EXIT_AFTER_FIRST_PAINT";

// Whether the variable asks for it.
bool ExitAfterFirstPaintRequested();

}  // namespace forms
