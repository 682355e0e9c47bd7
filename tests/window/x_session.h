#pragma once
// The real program on a real X server: Xvfb on a free display, with no window
// manager, the program started in a chosen working folder, screenshots, and
// xdotool for the mouse and the keyboard.

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <functional>

class XSession {
 public:
  // Where the window's client area lies on the screen.
  static constexpr QPoint kClientOrigin{261, 235};
  static constexpr QSize kClientSize{463, 254};

  ~XSession() {
    stop(program_);
    stop(server_);
  }

  // Whether the tools are installed; when not, says which is missing.
  static QString missingTool() {
    for (const char* tool : {"Xvfb", "import", "xwininfo", "xdotool"}) {
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return QString::fromLatin1(tool);
    }
    return {};
  }

  // Starts Xvfb, which picks a free display and writes its number on standard output.
  bool startServer() {
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp")});
    if (!server_.waitForStarted()) return false;
    QElapsedTimer waited;
    waited.start();
    while (!server_.canReadLine() && waited.elapsed() < 10000) server_.waitForReadyRead(100);
    const QByteArray number = server_.readLine().trimmed();
    if (number.isEmpty()) return false;
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(number));
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment_.remove(QStringLiteral("BRINSELOT_EXIT_AFTER_FIRST_PAINT"));
    return true;
  }

  // Starts brinselot in `folder` and waits until its window shows the background tile.
  bool startProgram(const QString& folder) {
    program_.setProcessEnvironment(environment_);
    program_.setWorkingDirectory(folder);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(QStringLiteral(BRINSELOT_BINARY_DIR "/app/brinselot"), {});
    if (!program_.waitForStarted()) return false;
    return waitFor([this] { return client().pixel(330, 125) == qRgb(224, 232, 247); });
  }

  bool programRunning() const { return program_.state() == QProcess::Running; }

  // Runs a tool on the display; its standard output.
  QString run(const QString& tool, const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(tool, arguments);
    if (!process.waitForFinished(10000)) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
  }

  QImage screen() const {
    QProcess grab;
    grab.setProcessEnvironment(environment_);
    grab.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!grab.waitForFinished(10000) || grab.exitCode() != 0) return {};
    return QImage::fromData(grab.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
  }
  // The window's client area as the screen shows it.
  QImage client() const {
    const QImage shot = screen();
    return shot.isNull() ? QImage() : shot.copy(QRect(kClientOrigin, kClientSize));
  }

  // The pointer to `point` of the client area, and a click of the left button there.
  void moveTo(QPoint point) const {
    const QPoint at = kClientOrigin + point;
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
  }
  void clickAt(QPoint point) const {
    moveTo(point);
    run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
  }
  void type(const QString& text) const {
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
  }
  void key(const QString& name) const { run(QStringLiteral("xdotool"), {QStringLiteral("key"), name}); }

  // The names of the visible windows whose name holds `text`.
  QStringList windowNames(const QString& text = {}) const {
    const QStringList ids = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                            QStringLiteral("--name"), text.isEmpty() ? QStringLiteral(".") : text})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList names;
    for (const QString& id : ids) names << run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).trimmed();
    return names;
  }

  // Polls `condition` for up to ten seconds.
  static bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
      if (condition()) return true;
      QThread::msleep(100);
    }
    return condition();
  }

 private:
  static void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) process.kill();
    process.waitForFinished(1000);
  }

  QProcess server_;
  QProcess program_;
  QProcessEnvironment environment_;
};
