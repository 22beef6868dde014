#pragma once

#include <QWidget>

namespace platform {

// A thin progress bar, maximum 100, whose value may rise above its maximum (it then shows as
// full). Setting a value that changes how the bar looks redraws it at once, so progress is seen
// inside long loops.
class ProgressBar : public QWidget {
public:
    explicit ProgressBar(QWidget* parent = nullptr) : QWidget(parent) {}

    int Value() const { return value_; }
    void SetValue(int value);
    int Maximum() const { return 100; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int shownProgress(int value) const;

    int value_ = 0;
};

} // namespace platform
