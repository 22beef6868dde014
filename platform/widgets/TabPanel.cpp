#include "platform/widgets/TabPanel.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace platform {

TabPanel::TabPanel(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    connect(bar_, &QTabBar::currentChanged, this, [this](int value) {
        showPage(value);
        emit Changed(value);
    });
}

QStringList TabPanel::tabs() const {
    QStringList captions;
    for (int i = 0; i < bar_->count(); ++i)
        captions << bar_->tabText(i);
    return captions;
}

void TabPanel::setTabs(const QStringList& captions) {
    const QSignalBlocker quiet(bar_);
    while (bar_->count() > 0)
        bar_->removeTab(0);
    for (const QString& caption : captions)
        bar_->addTab(caption);
    bar_->setCurrentIndex(0);
    bar_->resize(bar_->sizeHint());
}

int TabPanel::Value() const {
    return bar_->currentIndex();
}

void TabPanel::SetValue(int value) {
    bar_->setCurrentIndex(value);
}

void TabPanel::AttachPages() {
    pageControls_.clear();
    if (!parentWidget())
        return;
    for (QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != this && sibling->property("page").isValid())
            pageControls_.append(sibling);
    showPage(Value());
}

void TabPanel::showPage(int value) {
    for (QWidget* control : pageControls_)
        showControl(control, value);
}

void TabPanel::showControl(QWidget* control, int value) {
    const QVariant page = control->property("page");
    const bool onPage = !page.isValid() || page.toInt() == value + 1;
    control->setVisible(onPage && !control->property("ownHidden").toBool());
}

void TabPanel::SetControlVisible(QWidget* control, bool visible) {
    control->setProperty("ownHidden", !visible);
    showControl(control, Value());
}

void TabPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(painter, rect().adjusted(0, bar_->sizeHint().height() - 1, 0, 0));
}

void TabPanel::drawFrame(QPainter& painter, QRect pageArea) const {
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = pageArea;
    frame.tabBarSize = bar_->sizeHint();
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

// Read from a small frame drawn the way the panel draws its own, at its middle.
QColor TabPanel::PageColor() const {
    QImage sample(32, 32, QImage::Format_RGB32);
    sample.fill(palette().color(QPalette::Window));
    QPainter painter(&sample);
    drawFrame(painter, sample.rect());
    painter.end();
    return sample.pixelColor(16, 16);
}

void TabPanel::resizeEvent(QResizeEvent* event) {
    bar_->resize(qMin(width(), bar_->sizeHint().width()), bar_->sizeHint().height());
    QWidget::resizeEvent(event);
}

} // namespace platform
