#include "mainwindow/cntRegNamesAd.h"

#include "core/App.h"
#include "platform/Desktop.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QUrl>

cntRegNamesAd::cntRegNamesAd(QWidget* parent) : QWidget(parent) {
    resize(213, 142);
    QPalette blue = palette();
    blue.setColor(QPalette::Window, QColor(0xb4, 0xcf, 0xec));
    setPalette(blue);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    lblClickHere_ = makeLabel(QStringLiteral("Click Here"), {66, 106, 83, 27}, 18,
                              QStringLiteral("text-decoration: underline; color: #0000ff;"),
                              Qt::AlignLeft | Qt::AlignVCenter, false);
    lblClickHere_->setObjectName(QStringLiteral("lblClickHere"));
    lblClickHere_->setCursor(Qt::PointingHandCursor); // the pointing hand over "Click Here" only
    lblClickHere_->installEventFilter(this);
    makeLabel(QStringLiteral("Save $$$ by Purchasing Your Domains at"), {23, 40, 166, 43}, 16, QString(),
              Qt::AlignHCenter | Qt::AlignTop, true)
        ->setObjectName(QStringLiteral("Label2"));
    makeLabel(QStringLiteral("Wholesale Domain Names"), {2, 8, 209, 22}, 16,
              QStringLiteral("font-weight: bold;"), Qt::AlignHCenter | Qt::AlignTop, true)
        ->setObjectName(QStringLiteral("Label1"));
    lblGoDaddyAcct_ = makeLabel(QStringLiteral(" storefront.example"), {23, 82, 166, 24}, 16, QString(),
                                Qt::AlignHCenter | Qt::AlignTop, false);
    lblGoDaddyAcct_->setObjectName(QStringLiteral("lblGoDaddyAcct"));
}

QLabel* cntRegNamesAd::makeLabel(const QString& text, QRect geometry, int textSize, const QString& style,
                                 Qt::Alignment alignment, bool wraps) {
    auto* label = new QLabel(text, this);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    label->setWordWrap(wraps);
    label->setAttribute(Qt::WA_TranslucentBackground, true);
    // The caller's style follows the black default, and the later declaration of a property wins:
    // "Click Here" ends up blue, the other captions stay black.
    label->setStyleSheet(QStringLiteral("color: #000000; %1").arg(style));
    label->setProperty("textSize", textSize); // in pixels; the window fits each caption from it
    return label;
}

void cntRegNamesAd::Event_Open() {
    setConfigParams();
}

void cntRegNamesAd::setConfigParams() {
    cGoDaddyResellerURL = App::instance().cGoDaddyResellerURL;
    // With no address configured the built-in caption stays, though the member has already become
    // empty.
    if (cGoDaddyResellerURL.isEmpty())
        return;
    lblGoDaddyAcct_->setText(ShortAddress(cGoDaddyResellerURL));
}

QString cntRegNamesAd::ShortAddress(const QString& address) {
    QString text = address;
    for (const QString& part : {QStringLiteral("http://"), QStringLiteral("www.")}) {
        const qsizetype at = text.indexOf(part, 0, Qt::CaseInsensitive);
        if (at >= 0)
            text.remove(at, part.size());
    }
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

// Opens the storefront address as read at open, unchanged, also when it is empty.
bool cntRegNamesAd::lblClickHere_MouseDown(int, int) {
    platform::OpenUrlOrSay(QUrl(cGoDaddyResellerURL));
    return false;
}

// The press handler answers false, so the press is not claimed and still reaches the label after
// the address has been opened.
bool cntRegNamesAd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblClickHere_ && event->type() == QEvent::MouseButtonPress)
        return lblClickHere_MouseDown(0, 0);
    return QWidget::eventFilter(watched, event);
}
