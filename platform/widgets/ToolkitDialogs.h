#pragma once

#include <functional>

class QDialog;

namespace platform {

// The dialog seam's widget half (the seam itself is platform/Dialogs.h).

// Shows one of the program's own dialogs modally, or, while a responder is installed (tests),
// hands it to the responder, which fills its controls and presses its buttons. Returns when
// the dialog has closed itself.
using ModalResponder = std::function<void(QDialog&)>;
void RunModal(QDialog& dialog);
void SetModalResponder(ModalResponder responder);

// Makes the toolkit's message box and open-file dialog answer the seam's questions and file
// choosers that no responder answers.
void InstallToolkitDialogs();

} // namespace platform
