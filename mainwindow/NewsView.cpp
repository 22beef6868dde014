#include "mainwindow/NewsView.h"

#include <QTimer>
#include <QWebEnginePage>

namespace {

// Hands every main-frame navigation to the view before it starts; inner frames load on their
// own, so that a page's embedded parts do not leave it.
class NewsPage : public QWebEnginePage {
public:
    NewsPage(NewsView* view) : QWebEnginePage(view), view_(view) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        return !isMainFrame || view_->NavigationStarts(url);
    }

private:
    NewsView* view_;
};

} // namespace

NewsView::NewsView(QWidget* parent) : QWebEngineView(parent) {
    setPage(new NewsPage(this));
    // The Edit menu looks for its items' slots on this view when a part of it has the focus.
    setProperty("answersEditMenu", true);
}

namespace {

// The engine reports an address in its canonical form ("http://host" as "http://host/").
QUrl Canonical(QUrl url) {
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    return url.adjusted(QUrl::NormalizePathSegments);
}

bool SameAddress(const QUrl& a, const QUrl& b) {
    return Canonical(a) == Canonical(b);
}

} // namespace

void NewsView::LoadPage(const QString& url) {
    if (reporting_) {
        replacement_ = url;
        return;
    }
    requested_ = url;
    load(QUrl(url));
}

bool NewsView::NavigationStarts(const QUrl& url) {
    reporting_ = true;
    replacement_.clear();
    // The load this view was asked for is reported with its address as it was requested.
    const bool requested = !requested_.isEmpty() && SameAddress(url, QUrl(requested_));
    if (DocumentBegin)
        DocumentBegin(requested ? requested_ : url.toString());
    reporting_ = false;
    if (replacement_.isEmpty())
        return true;
    // The engine does not take a new load from inside its navigation request; start it after.
    const QString next = replacement_;
    replacement_.clear();
    QTimer::singleShot(0, this, [this, next] { LoadPage(next); });
    return false;
}

void NewsView::cut() {
    triggerPageAction(QWebEnginePage::Cut);
}
void NewsView::copy() {
    triggerPageAction(QWebEnginePage::Copy);
}
void NewsView::paste() {
    triggerPageAction(QWebEnginePage::Paste);
}
void NewsView::del() {
    // The page's own delete command removes the selection of an editable part.
    page()->runJavaScript(QStringLiteral("document.execCommand('delete')"));
}
void NewsView::selectAll() {
    triggerPageAction(QWebEnginePage::SelectAll);
}
