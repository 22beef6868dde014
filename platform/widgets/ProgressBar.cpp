#include "platform/widgets/ProgressBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

namespace platform {

// A value above the maximum shows as full, so a raise that leaves the bar as it looks (the
// usual case in a long loop once the bar is full) needs no redraw.
void ProgressBar::SetValue(int value) {
    const bool changesLook = shownProgress(value) != shownProgress(value_);
    value_ = value;
    if (changesLook)
        repaint();
}

int ProgressBar::shownProgress(int value) const {
    return qBound(0, value, Maximum());
}

void ProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionProgressBar option;
    option.initFrom(this);
    // The style draws a bar without this state as a vertical one, filling its height.
    option.state |= QStyle::State_Horizontal;
    option.minimum = 0;
    option.maximum = Maximum();
    option.progress = shownProgress(value_);
    option.textVisible = false;
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}

} // namespace platform
