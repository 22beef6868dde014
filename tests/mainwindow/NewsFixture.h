#pragma once

// The main window with its news view served from a loopback stub, the desktop's browser
// recorded, and what a test of the view needs to act on the page as a user would.
#include "mainwindow/NewsView.h"
#include "tests/mainwindow/WindowFixture.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/HttpStub.h"

#include <functional>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QWebEnginePage>

class NewsFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A stored list: no first-run question.
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (cListName, cListKeyword) VALUES ('x', 'x')"));
    }
    // Opens the window on the stub's news page.
    NewsView* OpenNews(const HttpStub& news) {
        qputenv("VANTREL_NEWS_PAGE", news.Url("/Vantrel/").toUtf8());
        frmMain& window = Window();
        qputenv("VANTREL_NEWS_PAGE", "http://127.0.0.1:9");
        return window.HTMLViewer1();
    }
    // Hands each address that the view reports to `seen` before the window takes it.
    static void WatchReports(NewsView* view, std::function<void(const QString&)> seen) {
        const auto report = view->DocumentBegin;
        view->DocumentBegin = [report, seen](const QString& url, bool userClickedLink) {
            seen(url);
            report(url, userClickedLink);
        };
    }
    // A page of the given body that titles itself "drawn" once it has been drawn and takes input.
    static QByteArray DrawnPage(const QByteArray& body) {
        return "<html><body style='margin: 0'>" + body +
               "<script>requestAnimationFrame(function() {"
               "  requestAnimationFrame(function() { document.title = 'drawn'; }); "
               "});</script></body></html>";
    }
    static bool WaitDrawn(NewsView* view) {
        return QTest::qWaitFor([view] { return view->title() == "drawn" && view->focusProxy(); }, 20000);
    }
    // Moves the pointer onto the point and waits until the view reports the link there. It comes
    // from next to the point: a move to where the pointer already is reports nothing.
    static bool PointAt(NewsView* view, QPoint point, const QString& link) {
        QSignalSpy hovered(view->page(), &QWebEnginePage::linkHovered);
        QTest::mouseMove(view->focusProxy(), point + QPoint(1, 1));
        QTest::mouseMove(view->focusProxy(), point);
        return QTest::qWaitFor(
            [&] {
                return std::any_of(hovered.begin(), hovered.end(),
                                   [&](const QList<QVariant>& report) { return report[0] == link; });
            },
            20000);
    }
    QStringList OpenedUrls() const {
        QStringList urls;
        for (const QUrl& url : desktop.openedUrls)
            urls << url.toString();
        return urls;
    }

    DesktopRecorder desktop;
};
