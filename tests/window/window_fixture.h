#pragma once
// What the window's tests share: a Form1 built in a clean state, with the
// message boxes it shows read and dismissed, and the errors it reports noted.

#include "forms/error.h"
#include "forms/message_box.h"
#include "window/form1.h"

#include <QDir>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Notes every message box the window shows, dismissing it at once, and every
// error that escapes a handler.
struct MessageLog {
  QStringList boxes;
  QStringList errors;
  // What the next message box should find true of the window, checked while it is up.
  std::function<void()> whileShown;

  MessageLog() {
    forms::SetMessageBoxObserver([this](QMessageBox& box) {
      boxes << box.text();
      if (whileShown) whileShown();
      box.accept();
    });
    forms::SetErrorReporter([this](const QString& message) { errors << message; });
  }
  ~MessageLog() {
    forms::SetMessageBoxObserver({});
    forms::SetErrorReporter({});
  }
};

// A folder for the test that is also the working folder while it lives.
struct WorkingFolder {
  QTemporaryDir folder;
  QString before = QDir::currentPath();
  WorkingFolder() { QDir::setCurrent(folder.path()); }
  ~WorkingFolder() { QDir::setCurrent(before); }
  QString path(const QString& name = {}) const { return name.isEmpty() ? folder.path() : folder.filePath(name); }
};

// A solid picture of `color`, saved at `path` in the format its suffix names.
inline void writePicture(const QString& path, QRgb color, QSize size = QSize(20, 20)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  QVERIFY2(image.save(path), qPrintable(path));
}

inline QRgb pixelOf(const forms::PictureBox& box, int x, int y) {
  return box.Canvas().Persistent().pixel(x, y) | 0xFF000000u;
}
