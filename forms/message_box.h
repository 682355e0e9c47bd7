#pragma once
// The message box: modal, the prompt, one OK button, no icon, the program's
// name as its title. It returns once the user has dismissed it.

#include <QString>

#include <functional>

class QMessageBox;

namespace forms {

inline constexpr char kMessageBoxTitle[] = "Brinselot";

void MsgBox(const QString& prompt);

// Called with each message box once it is on screen and modal, before MsgBox
// waits for it; a test may read it and dismiss it there. Empty: none.
using MessageBoxObserver = std::function<void(QMessageBox& box)>;
void SetMessageBoxObserver(MessageBoxObserver observer);

// Makes an error that escapes a handler show in a message box.
void ReportErrorsInMessageBoxes();

}  // namespace forms
