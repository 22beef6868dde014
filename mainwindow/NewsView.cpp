#include "mainwindow/NewsView.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWebEnginePage>
#include <utility>

namespace {

// Hands every main-frame navigation to the view before it starts; inner frames load on their
// own, so that a page's embedded parts do not leave it. The engine reports a navigation that a
// page's script starts as a link click too, so a link click counts as the user's only when it
// goes to the link that the user's own click or Enter key chose.
class NewsPage : public QWebEnginePage {
public:
    NewsPage(NewsView* view) : QWebEnginePage(view), view_(view) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (!isMainFrame)
            return true;
        return view_->NavigationStarts(url, type == NavigationTypeLinkClicked && view_->TakeUserChoice(url));
    }

private:
    NewsView* view_;
};

} // namespace

NewsView::NewsView(QWidget* parent) : QWebEngineView(parent) {
    setPage(new NewsPage(this));
    connect(page(), &QWebEnginePage::linkHovered, this,
            [this](const QString& url) { hoveredLink_ = QUrl(url); });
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

void NewsView::RefuseNavigation() {
    if (reporting_)
        refused_ = true;
}

bool NewsView::NavigationStarts(const QUrl& url, bool userClickedLink) {
    reporting_ = true;
    refused_ = false;
    replacement_.clear();
    // The load this view was asked for is reported with its address as it was requested.
    const bool requested = !requested_.isEmpty() && SameAddress(url, QUrl(requested_));
    if (DocumentBegin)
        DocumentBegin(requested ? requested_ : url.toString(), userClickedLink);
    reporting_ = false;
    if (refused_)
        return false;
    if (replacement_.isEmpty())
        return true;
    // The engine does not take a new load from inside its navigation request; start it after.
    const QString next = replacement_;
    replacement_.clear();
    QTimer::singleShot(0, this, [this, next] { LoadPage(next); });
    return false;
}

bool NewsView::TakeUserChoice(const QUrl& url) {
    const QUrl chosen = std::exchange(chosenLink_, QUrl());
    return !chosen.isEmpty() && SameAddress(url, chosen);
}

// The page is drawn, and takes its input, in a child widget that the engine makes; the view
// watches the input of every child.
bool NewsView::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded)
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    return QWebEngineView::event(event);
}

bool NewsView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        chosenLink_ = hoveredLink_;
    else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            chosenLink_ = hoveredLink_;
    }
    return QWebEngineView::eventFilter(watched, event);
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
