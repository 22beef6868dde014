#pragma once

#include <functional>
#include <QString>
#include <QWebEngineView>

class QWebEnginePage;

// The Main tab's web view. Every navigation of its main frame that starts is reported to
// DocumentBegin with its address; a LoadPage made from inside that report replaces the
// navigation that was starting. It answers the Edit menu with the page's own editing actions.
class NewsView : public QWebEngineView {
    Q_OBJECT

public:
    explicit NewsView(QWidget* parent = nullptr);

    // Raised for each main-frame navigation that starts, with the address as requested.
    std::function<void(const QString& url)> DocumentBegin;

    // Starts a new load of the address (not a step back in the history).
    void LoadPage(const QString& url);

    // Reports a navigation start; returns whether it may go on. Called by the view's page, and
    // by tests as the page would.
    bool NavigationStarts(const QUrl& url);

public slots:
    void cut();
    void copy();
    void paste();
    void del();
    void selectAll();

private:
    bool reporting_ = false;
    QString requested_;
    QString replacement_;
};
