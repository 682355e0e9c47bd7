#pragma once
// The forms runtime's error model: an operation that fails raises forms::Error,
// whose message says in Spanish what failed and why.

#include <QString>

#include <functional>
#include <stdexcept>

namespace forms {

class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message);
  QString message() const { return message_; }

 private:
  QString message_;
};

// Runs one statement of a handler in the mode that skips a failing statement:
// an error abandons the statement at that point and execution goes on with the
// next one. Returns whether the statement ran to its end.
bool SkipOnError(const std::function<void()>& statement) noexcept;

// Runs an event handler. An error that escapes it is handed to the error
// reporter (a message box once the window exists) and the program goes on.
void RunHandler(const std::function<void()>& handler) noexcept;

// Who is told of an error that escaped a handler. The default writes it to
// standard error; the window installs a message box.
using ErrorReporter = std::function<void(const QString& message)>;
void SetErrorReporter(ErrorReporter reporter);
void ReportError(const QString& message) noexcept;

}  // namespace forms
