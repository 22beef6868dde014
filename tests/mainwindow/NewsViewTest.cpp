// The news view against a hostile page: it opens no window of the program's, hands only web
// addresses to the browser, opens the links the user clicks whatever window they name, and lets
// a chosen link lapse.
#include "mainwindow/NewsView.h"
#include "mainwindow/frmMain.h"
#include "tests/mainwindow/NewsFixture.h"
#include "tests/support/QtPrinting.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWebEnginePage>
#include <QWindow>

namespace {

// While it lives, records each window other than the main window that reaches the screen as a
// dialog (and closes it, so that a test of a view that opens one still ends), and counts the
// dialogs made for the view.
class WindowWatch : public QObject {
public:
    // The filter and the timer work only while events are processed, which includes the nested
    // loop of a modal dialog that would otherwise hold the test up. Create the watch before the
    // first wait of a test, since what the page opens while it loads is seen only from then on.
    WindowWatch(QWidget* main, QWidget* view) : main_(main) {
        view->installEventFilter(this);
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &WindowWatch::look);
        timer_.start();
    }
    QStringList shown;
    // Counts a dialog even if it never reaches the screen, which `shown` leaves out.
    int dialogsMade = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // ChildPolished comes once the child is fully constructed. At ChildAdded it may still be a
        // bare QObject, and the cast to QDialog would fail.
        if (event->type() == QEvent::ChildPolished &&
            qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child()))
            ++dialogsMade;
        return QObject::eventFilter(watched, event);
    }

private:
    void look() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // A widget can count as visible before its native window exists or is shown, so both
            // are asked, with the null check between them. A dialog answered before it gets that
            // far is not recorded.
            const bool onScreen =
                window->isVisible() && window->windowHandle() && window->windowHandle()->isVisible();
            // Tooltips, popups and plain modeless windows are passed over; a window of another
            // type counts only when it is modal.
            if (window == main_ || !onScreen || (window->windowType() != Qt::Dialog && !window->isModal()))
                continue;
            shown << QString::fromLatin1(window->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        }
    }

    QWidget* main_;
    QTimer timer_;
};

// runJavaScript delivers its result later through a callback, so this waits in the event loop for
// it. A failed wait is reported with EXPECT, as ASSERT cannot be used in a function that returns a
// value; the caller then gets an invalid QVariant, which reads as an empty string or false.
QVariant Evaluate(NewsView* view, const QString& script) {
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000)) << qPrintable(script);
    return result;
}

// Serves the body as the news page, and a plain page at every other address.
HttpStub::Handler NewsPageOf(const QByteArray& body) {
    return [body](const HttpStub::Request& request) {
        return HttpStub::Reply::Text(request.Path() == "/Vantrel/" ? body
                                                                   : "<html><body>elsewhere</body></html>");
    };
}

int RequestsFor(const HttpStub& stub, const QString& path) {
    return static_cast<int>(std::count_if(stub.Requests().begin(), stub.Requests().end(),
                                          [&](const HttpStub::Request& r) { return r.Path() == path; }));
}

} // namespace

class NewsViewTest : public NewsFixture {};

TEST_F(NewsViewTest, PageDialogsAndQuestionsOpenNoWindowAndChangeNothing) {
    HttpStub news([](const HttpStub::Request& request) {
        if (request.Path() != "/Vantrel/")
            return HttpStub::Reply::Text("<html><body>elsewhere</body></html>");
        // alert, confirm and prompt block the page's script until they are answered, and the
        // script that sets the title comes after them, so WaitDrawn also shows that all three were
        // answered. The permission answer comes from a promise and is waited for separately.
        return HttpStub::Reply::Text(DrawnPage(
            "<a id='link' href='/other.html' style='display: block; height: 100px'>more</a>"
            "<input type='color' style='display: block; width: 200px; height: 100px'>"
            "<script>"
            "window.onbeforeunload = function(e) { window.leaveAsked = true; e.preventDefault();"
            "  e.returnValue = 'stay'; return 'stay'; };"
            "alert('alert');"
            "var answers = 'confirm ' + confirm('confirm') + ' prompt ' + prompt('prompt', 'typed');"
            "Notification.requestPermission().then(function(p) { answers += ' permission ' + p; });"
            "</script>"));
    });
    NewsView* view = OpenNews(news);
    WindowWatch watch(&Window(), view);
    ASSERT_TRUE(WaitDrawn(view));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Evaluate(view, "answers").toString().contains("permission"); }, 20000));
    // Cancel gives false for confirm and null for prompt; accepting the prompt would have given
    // its default text, "typed".
    EXPECT_EQ(Evaluate(view, "answers").toString(), "confirm false prompt null permission denied");

    // The colour chooser that the engine makes for the view's page is answered as Cancel, unseen.
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(20, 150));
    // The click at y 150 lands in the colour field, which spans 100 to 200 below the link. The
    // count must rise first: without that, the next check could pass before the chooser had been
    // made.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.dialogsMade > 0; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->findChildren<QDialog*>().isEmpty(); }, 20000));

    // A click on a link makes the page ask whether to leave it; the answer is to stay, so the
    // page keeps its place and nothing opens.
    ASSERT_TRUE(PointAt(view, QPoint(20, 20), news.Url("/other.html")));
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
    // The flag lives in the page's window object, so reading true also shows that the same
    // document is still loaded.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Evaluate(view, "window.leaveAsked === true").toBool(); }, 20000));
    EXPECT_TRUE(desktop.openedUrls.empty());
    EXPECT_EQ(view->url().toString(), news.Url("/Vantrel/"));

    EXPECT_TRUE(watch.shown.isEmpty()) << qPrintable(watch.shown.join(", "));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(NewsViewTest, ClickedLinksReachTheBrowserOnlyAsWebAddressesWhateverWindowTheyName) {
    HttpStub news;
    const QString https = news.Url("/secure.html").replace("http:", "https:");
    const struct {
        QString href;
        const char* target;
        Qt::MouseButton button;
        bool opens;
        const char* onclick = "";
    } links[] = {
        {"ssh://evil.example/x", "", Qt::LeftButton, false},
        {"vantrel-x:payload", "", Qt::LeftButton, false},
        {"file:///etc/passwd", "", Qt::LeftButton, false},
        {"mailto:someone@example.com", "", Qt::LeftButton, false},
        {news.Url("/plain.html"), "", Qt::LeftButton, true},
        {https, "", Qt::LeftButton, true},
        {news.Url("/blank.html"), "_blank", Qt::LeftButton, true},
        {news.Url("/middle.html"), "", Qt::MiddleButton, true},
        {news.Url("/script.html"), "", Qt::LeftButton, true, "window.open(this.href); return false;"},
    };
    QByteArray body;
    for (const auto& link : links)
        body += "<a href='" + link.href.toUtf8() + "' target='" + link.target + "' onclick='" + link.onclick +
                "' style='display: block; height: 40px'>link</a>";
    news.SetHandler([&](const HttpStub::Request& request) {
        return HttpStub::Reply::Text(request.Path() == "/Vantrel/" ? DrawnPage(body) : "elsewhere");
    });
    NewsView* view = OpenNews(news);
    WindowWatch watch(&Window(), view);
    ASSERT_TRUE(WaitDrawn(view));

    QStringList expected;
    int y = 20;
    for (const auto& link : links) {
        const QPoint point(20, y);
        y += 40;
        ASSERT_TRUE(PointAt(view, point, link.href)) << qPrintable(link.href);
        QTest::mouseClick(view->focusProxy(), link.button, {}, point);
        if (!link.opens)
            continue;
        expected << link.href;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return desktop.openedUrls.size() == size_t(expected.size()); }, 20000))
            << qPrintable(link.href) << " opened: " << qPrintable(OpenedUrls().join(", "));
        ASSERT_TRUE(WaitDrawn(view)) << "the news page is loaded afresh";
    }
    QTest::qWait(200); // time for a refused address to arrive late
    EXPECT_EQ(OpenedUrls(), expected);
    EXPECT_EQ(RequestsFor(news, "/Vantrel/"), 1 + int(expected.size()));
    EXPECT_TRUE(watch.shown.isEmpty()) << qPrintable(watch.shown.join(", "));
}

TEST_F(NewsViewTest, ChosenLinkLapsesForANavigationLongAfterTheClick) {
    HttpStub news([](const HttpStub::Request& request) {
        if (request.Path() != "/Vantrel/")
            return HttpStub::Reply::Text("<html><body>elsewhere</body></html>");
        // The page cancels the click's own navigation and goes to the same address two seconds
        // later, when the click no longer vouches for it.
        return HttpStub::Reply::Text(
            DrawnPage("<a id='link' href='/late.html' style='display: block; height: 100px'>later</a><script>"
                      "document.getElementById('link').onclick = function(e) {"
                      "  e.preventDefault();"
                      "  setTimeout(function() { location.href = '/late.html'; }, 2000); };"
                      "</script>"));
    });
    NewsView* view = OpenNews(news);
    QStringList reported;
    // WatchReports wraps the callback that the view already has, so it has to follow OpenNews.
    WatchReports(view, [&](const QString& url) { reported << url; });
    ASSERT_TRUE(WaitDrawn(view));
    ASSERT_TRUE(PointAt(view, QPoint(20, 20), news.Url("/late.html")));
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
    // Waiting for the report shows that the late navigation was really attempted; otherwise the
    // two checks below could hold simply because nothing had happened yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported.contains(news.Url("/late.html")); }, 20000));
    EXPECT_TRUE(desktop.openedUrls.empty());
    EXPECT_EQ(view->url().toString(), news.Url("/Vantrel/"));
}

TEST_F(NewsViewTest, NewsPageThatCannotBeLoadedLeavesTheViewEmpty) {
    HttpStub news([](const HttpStub::Request&) { return HttpStub::Reply::CloseAtOnce(); });
    NewsView* view = OpenNews(news);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_FALSE(loaded.first().first().toBool());
    // The marker tells an answer that has not come from one that is empty, since empty text is
    // what the test expects.
    QString text = "<none>";
    view->page()->toPlainText([&](const QString& plain) { text = plain; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return text != "<none>"; }, 20000));
    EXPECT_EQ(text.trimmed(), "");
    EXPECT_TRUE(desktop.openedUrls.empty());
}

// Window requests that a script makes by itself go nowhere and cost nothing: none reaches the
// program, which makes no page for them.
TEST_F(NewsViewTest, PageThatKeepsAskingForWindowsGetsNone) {
    HttpStub news(NewsPageOf("<html><body><script>"
                             "var got = 0;"
                             "for (var i = 0; i < 3000; ++i)"
                             "  got += window.open('/popup' + i + '.html', '_blank', 'noopener') ? 1 : 0;"
                             "for (var i = 0; i < 25; ++i)" // each waits for its answer
                             "  got += window.open('/window' + i + '.html') ? 1 : 0;"
                             "document.title = 'asked, got ' + got;"
                             "</script></body></html>"));
    NewsView* view = OpenNews(news);
    int requests = 0;
    QObject::connect(view->page(), &QWebEnginePage::newWindowRequested, [&] { ++requests; });
    WindowWatch watch(&Window(), view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->title().startsWith("asked"); }, 20000));
    EXPECT_EQ(view->title(), "asked, got 0");
    EXPECT_TRUE(Evaluate(view, "true").toBool()); // the engine has answered what the page asked before
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(QApplication::instance()->findChildren<QWebEnginePage*>().size() +
                  Window().findChildren<QWebEnginePage*>().size(),
              1);
    EXPECT_EQ(RequestsFor(news, "/Vantrel/"), 1);
    EXPECT_EQ(news.Requests().size(), 1u + RequestsFor(news, "/favicon.ico"));
    EXPECT_TRUE(desktop.openedUrls.empty());
    EXPECT_TRUE(watch.shown.isEmpty()) << qPrintable(watch.shown.join(", "));
}

// A server may hold a path in other letter case as another page: a page that moves itself there
// goes nowhere, and its script goes on, which it shows by asking for "/stayed" well after the
// move would have been requested.
TEST_F(NewsViewTest, NewsPathInOtherLetterCaseIsAnotherAddress) {
    HttpStub news(NewsPageOf("<html><body><script>location.href = '/VANTREL/';"
                             "setTimeout(function() { fetch('/stayed'); }, 2000);</script></body></html>"));
    NewsView* view = OpenNews(news);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return RequestsFor(news, "/stayed") + RequestsFor(news, "/VANTREL/") > 0; }, 20000));
    EXPECT_EQ(RequestsFor(news, "/VANTREL/"), 0);
    EXPECT_EQ(RequestsFor(news, "/stayed"), 1);
    EXPECT_EQ(view->url().toString(), news.Url("/Vantrel/"));
    EXPECT_TRUE(desktop.openedUrls.empty());
}
