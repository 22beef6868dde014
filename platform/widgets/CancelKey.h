#pragma once

class QAbstractButton;
class QWidget;

namespace platform {

// Makes button the window's cancel button: Escape presses it when nothing open takes the key
// first. An open popup (a dropped-down list, a menu) takes Escape and closes; only with none open
// does the key reach the window's button. The helpers are children of the window.
void SetCancelButton(QWidget* window, QAbstractButton* button);

} // namespace platform
