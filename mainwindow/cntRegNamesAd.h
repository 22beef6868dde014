#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The light-blue advert panel for the registrar storefront of the branding parameters, placed
// once on each page of the main window. It reads the storefront address once, when it opens.
class cntRegNamesAd : public QWidget {
public:
    explicit cntRegNamesAd(QWidget* parent = nullptr);

    // The storefront address as read at open; the address that "Click Here" opens.
    QString cGoDaddyResellerURL;

    // The panel's open event: takes the storefront address from the application.
    void Event_Open();
    void setConfigParams();
    // The storefront address without its first "http://" and "www." and one trailing "/".
    static QString ShortAddress(const QString& address);

    QLabel* lblGoDaddyAcct() const { return lblGoDaddyAcct_; }
    QLabel* lblClickHere() const { return lblClickHere_; }

    bool lblClickHere_MouseDown(int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* makeLabel(const QString& text, QRect geometry, int textSize, const QString& style,
                      Qt::Alignment alignment, bool wraps);

    QLabel* lblClickHere_ = nullptr;
    QLabel* lblGoDaddyAcct_ = nullptr;
};
