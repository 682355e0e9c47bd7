/*
 * Turns exceptions into messages at the edge of a handler. SkipOnError and RunHandler share
 * runCatching; the first drops the message, the second passes it to ReportError, which uses the
 * installed reporter or else Qt's warning log.
 */
#include "forms/error.h"

#include <QtGlobal>

#include <new>
#include <utility>

namespace forms {

namespace {

ErrorReporter& reporter() {
  static ErrorReporter instance;
  return instance;
}

// What an escaped error says to the user; `fallback` covers errors that are not ours.
template <class Body>
bool runCatching(Body&& body, QString* message) noexcept {
  // Error and bad_alloc are caught ahead of std::exception, their base, which would otherwise take
  // them and add the "Error inesperado" prefix. On success the message is left untouched.
  try {
    body();
    return true;
  } catch (const Error& error) {
    *message = error.message();
  } catch (const std::bad_alloc&) {
    *message = QStringLiteral("No hay memoria suficiente para terminar la operación.");
  } catch (const std::exception& error) {
    *message = QStringLiteral("Error inesperado: %1").arg(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    *message = QStringLiteral("Error inesperado.");
  }
  return false;
}

}  // namespace

Error::Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

bool SkipOnError(const std::function<void()>& statement) noexcept {
  QString ignored;
  return runCatching(statement, &ignored);
}

void RunHandler(const std::function<void()>& handler) noexcept {
  QString message;
  if (!runCatching(handler, &message)) ReportError(message);
}

void SetErrorReporter(ErrorReporter newReporter) { reporter() = std::move(newReporter); }

void ReportError(const QString& message) noexcept {
  try {
    // An empty std::function tests false, so with no reporter set the message goes to qWarning.
    if (reporter()) {
      reporter()(message);
      return;
    }
  } catch (...) {
    // A reporter that fails falls back to standard error below.
  }
  qWarning("%s", qUtf8Printable(message));
}

}  // namespace forms
