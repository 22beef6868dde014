#include "platform/ProgressBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

namespace platform {

void ProgressBar::SetValue(int value) {
    value_ = value;
    repaint();
}

void ProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionProgressBar option;
    option.initFrom(this);
    option.minimum = 0;
    option.maximum = Maximum();
    option.progress = qBound(0, value_, Maximum());
    option.textVisible = false;
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}

} // namespace platform
