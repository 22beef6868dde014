#include "mainwindow/NewsView.h"

#include "mainwindow/NewsViewPage.h"

#include <QChildEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <utility>

NewsView::NewsView(QWidget* parent) : QWebEngineView(parent) {
    setPage(new NewsViewPage(this));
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

void NewsView::NewWindowRequested(const QUrl& url) {
    if (TakeUserChoice(url) && NavigationStarts(url, true))
        LoadPage(url.toString());
}

bool NewsView::TakeUserChoice(const QUrl& url) {
    const QUrl chosen = std::exchange(chosenLink_, QUrl());
    return !chosen.isEmpty() && !choiceLapses_.hasExpired() && SameAddress(url, chosen);
}

void NewsView::choose(const QUrl& link) {
    chosenLink_ = link;
    choiceLapses_.setRemainingTime(kChoiceLasts);
}

// The engine shows some of a page's questions in dialogs of its own, made as children of the
// view (the colour chooser, an authorisation question); none reaches the screen, and each is
// answered as Cancel would answer it. It is not modal either: a modal window, even one off the
// screen, leaves the view's pointer tracking stuck once it has gone.
void NewsView::refuseDialog(QDialog& dialog) {
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.setWindowModality(Qt::NonModal);
    QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
}

// The page is drawn, and takes its input, in a child widget that the engine makes; the view
// watches the input of every child, and every dialog made for it.
bool NewsView::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded)
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    return QWebEngineView::event(event);
}

bool NewsView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Polish: // before a widget is first shown
        if (auto* dialog = qobject_cast<QDialog*>(watched))
            refuseDialog(*dialog);
        break;
    case QEvent::MouseButtonPress:
        choose(hoveredLink_);
        break;
    case QEvent::MouseButtonRelease: // a click navigates at the release
        if (!chosenLink_.isEmpty())
            choiceLapses_.setRemainingTime(kChoiceLasts);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            choose(hoveredLink_);
        else
            chosenLink_.clear();
        break;
    }
    default:
        break;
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
