#pragma once

#include <QObject>

class QWidget;

namespace platform {

// Keeps the user's input away from a window while a long operation yields, so that a click, a
// key or a tab change does not start a second operation inside the running one. Dialogs that
// the operation itself shows are other windows and keep their input. Escape asks whether to stop
// the operation instead. The filter is a child of the window.
class LongOperationInput : public QObject {
public:
    static LongOperationInput* Guard(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LongOperationInput(QWidget* window);

    QWidget* window_;
};

} // namespace platform
