#pragma once

#include <functional>
#include <QString>
#include <QUrl>
#include <QWebEngineView>

class QWebEnginePage;

// The Main tab's web view. Every navigation of its main frame that starts is reported to
// DocumentBegin with its address; a LoadPage made from inside that report replaces the
// navigation that was starting, and RefuseNavigation stops it. It answers the Edit menu with the
// page's own editing actions.
class NewsView : public QWebEngineView {
    Q_OBJECT

public:
    explicit NewsView(QWidget* parent = nullptr);

    // Raised for each main-frame navigation that starts, with the address as requested and
    // whether the user started it by clicking a link in the view.
    std::function<void(const QString& url, bool userClickedLink)> DocumentBegin;

    // Starts a new load of the address (not a step back in the history).
    void LoadPage(const QString& url);
    // From inside DocumentBegin: the navigation does not go on; the view stays on its page.
    void RefuseNavigation();

    // Reports a navigation start; returns whether it may go on. Called by the view's page, and
    // by tests as the page would.
    bool NavigationStarts(const QUrl& url, bool userClickedLink);
    // Whether the address is the link that the user chose: the one the pointer was on when the
    // user pressed a button in the view, or the one the keyboard focus was on when the user
    // pressed Enter there (the view reports either as the link hovered). Takes the choice, so
    // that it lets one navigation through.
    bool TakeUserChoice(const QUrl& url);

public slots:
    void cut();
    void copy();
    void paste();
    void del();
    void selectAll();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool reporting_ = false;
    bool refused_ = false;
    QUrl hoveredLink_; // the link the view reports under the pointer or the focus, if any
    QUrl chosenLink_;  // the hovered link at the user's last press or Enter
    QString requested_;
    QString replacement_;
};
