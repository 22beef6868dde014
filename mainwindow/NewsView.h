#pragma once

#include <chrono>
#include <functional>
#include <QDeadlineTimer>
#include <QString>
#include <QUrl>
#include <QWebEngineView>

class QDialog;

// The Main tab's web view. Every navigation of its main frame that starts is reported to
// DocumentBegin with its address; a LoadPage made from inside that report replaces the
// navigation that was starting, and RefuseNavigation stops it. A link that the user chose and that
// names another window is reported the same way. Nothing the page does opens a window: the page
// answers its questions (NewsViewPage), and a dialog that the engine makes for the view is never
// shown. It answers the Edit menu with the page's own editing actions.
class NewsView : public QWebEngineView {
    Q_OBJECT

public:
    // How long a chosen link stays good after the press or the release that chose it.
    static constexpr std::chrono::milliseconds kChoiceLasts{1000};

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
    // A link that names another window (target="_blank", a middle click): the link the user chose
    // is reported and followed as a click in this view would be; anything else goes nowhere.
    void NewWindowRequested(const QUrl& url);
    // Whether the address is the link that the user chose: the one the pointer was on when the
    // user pressed a button in the view, or the one the keyboard focus was on when the user
    // pressed Enter there (the view reports either as the link hovered). The choice is good for
    // kChoiceLasts after the press and after its release, and lapses at the next other key; it
    // is taken, so that it lets one navigation through.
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
    void choose(const QUrl& link);
    static void refuseDialog(QDialog& dialog);

    bool reporting_ = false;
    bool refused_ = false;
    QUrl hoveredLink_;            // the link the view reports under the pointer or the focus, if any
    QUrl chosenLink_;             // the hovered link at the user's last press or Enter
    QDeadlineTimer choiceLapses_; // when chosenLink_ stops being good
    QString requested_;
    QString replacement_;
};
