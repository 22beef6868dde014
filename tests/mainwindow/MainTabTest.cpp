// The "Main" tab offscreen: the branded title and links, the framed welcome line, the advert
// panels and the news view that keeps its one page (served from a loopback stub).
#include "core/ServiceAddresses.h"
#include "mainwindow/cntRegNamesAd.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/NewsView.h"
#include "platform/widgets/CaptionFit.h"
#include "platform/widgets/TabPanel.h"
#include "tests/mainwindow/NewsFixture.h"
#include "tests/support/QtPrinting.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>

namespace {

// Index n - 1 in both arrays belongs to link n. Strings left out of an initializer are empty,
// which the cases below use for "no caption" and "no address".
struct Branding {
    QString brand;
    std::array<QString, 8> texts;
    std::array<QString, 8> urls;
};

} // namespace

class MainTabTest : public NewsFixture {
protected:
    // Fills the application's fields, not the window's. The tests call it before their first
    // Window(), so that the window opens with these values.
    void Brand(const Branding& branding) {
        app->cAppBrandName = branding.brand;
        app->cLinkText = branding.texts;
        app->cLinkURL = branding.urls;
    }
    QLabel* Label(const QString& name) { return Window().findChild<QLabel*>(name); }
    QLabel* Link(int n) { return Label(QStringLiteral("lblLink%1").arg(n)); }
    QString Version() { return QStringLiteral("%1.%2").arg(app->MajorVersion()).arg(app->MinorVersion()); }
    // A press without a release is enough, because the labels act on the mouse going down.
    void Press(QWidget* widget) { QTest::mousePress(widget, Qt::LeftButton); }
};

TEST_F(MainTabTest, WithoutBrandingTheTitleStaysAndTheBuiltInLinksShow) {
    EXPECT_EQ(Window().windowTitle(), "Lantrow Vantrel");
    EXPECT_TRUE(Label("lblLinksTitle")->isVisible());
    EXPECT_EQ(Label("lblLinksTitle")->text(), "Orvanta Links:");
    // A null entry means that the caption and path of that link are not pinned here. Links 1 to 4
    // are still checked for a caption that is not empty and an address on the publisher's site.
    const char* captions[] = {nullptr,    nullptr,          nullptr,    nullptr,
                              "Webinars", "Other Products", "About Us", "Contact"};
    const char* paths[] = {nullptr,       nullptr,          nullptr,
                           nullptr,       "/webinars.html", "/otherproducts.html",
                           "/about.html", "/contact.html"};
    for (int n = 1; n <= 8; ++n) {
        EXPECT_TRUE(Link(n)->isVisible()) << n;
        EXPECT_EQ(Link(n)->text(), frmMain::BuiltInLinkCaption(n));
        EXPECT_FALSE(Link(n)->text().isEmpty());
        EXPECT_TRUE(frmMain::BuiltInLinkAddress(n).startsWith(ServiceAddresses::PublisherWebSite()));
        if (captions[n - 1]) {
            EXPECT_EQ(Link(n)->text(), captions[n - 1]);
            EXPECT_EQ(frmMain::BuiltInLinkAddress(n), ServiceAddresses::PublisherWebSite() + paths[n - 1]);
        }
        Press(Link(n));
    }
    // An assertion that ends the test, because the loop below indexes the list up to entry 7.
    ASSERT_EQ(desktop.openedUrls.size(), 8u); // one page per press
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(desktop.openedUrls[n - 1].toString(), frmMain::BuiltInLinkAddress(n));
}

TEST_F(MainTabTest, BrandingSetsTheTitleTheLinksTitleAndTheCompleteLinks) {
    // A link counts as branded when it has both a caption and an address. One such link is enough
    // to hide every incomplete one; with none, all eight built-in links show. In "caption without
    // address" link 1 has only its caption and is hidden, links 2 and 3 are complete and links 4
    // to 8 are empty, which gives "-xx-----".
    const struct {
        const char* name;
        Branding branding;
        QString title;      // after the brand; empty: unchanged
        QString linksTitle; // shown text
        QString shown;      // one letter per label: caption shown (b built-in, x branded, - hidden)
    } cases[] = {
        {"brand only", {"Acme", {}, {}}, "Acme - Lantrow Vantrel - v", "Orvanta Links:", "bbbbbbbb"},
        {"links without brand",
         {"", {"One", "Two", "", "", "", "", "", ""}, {"http://a.example/1", "http://a.example/2"}},
         "",
         " Links",
         "xx------"},
        {"caption without address",
         {"Acme", {"One", "Two", "Three"}, {"", "http://a.example/2", "http://a.example/3"}},
         "Acme - Lantrow Vantrel - v",
         "Acme Links",
         "-xx-----"},
        {"blanks around the brand",
         {"  Acme  ",
          {"One", "", "Three"},
          {"http://a.example/1", "http://a.example/2", "http://a.example/3"}},
         "  Acme   - Lantrow Vantrel - v",
         "Acme Links",
         "x-x-----"},
        {"brand of blanks", {"   ", {}, {}}, "    - Lantrow Vantrel - v", "Orvanta Links:", "bbbbbbbb"},
    };
    // The window title keeps the blanks around a brand, the links title drops them: "  Acme  "
    // gives "  Acme   - Lantrow..." but "Acme Links". An empty brand leaves " Links" with its
    // leading blank.
    for (const auto& c : cases) {
        Brand(c.branding);
        frmMain& window = Window();
        // The expected titles in the table stop at "v"; the version is added here from the
        // application's own numbers, so a new version does not break the cases.
        EXPECT_EQ(window.windowTitle(), c.title.isEmpty() ? QString("Lantrow Vantrel") : c.title + Version())
            << c.name;
        EXPECT_TRUE(Label("lblLinksTitle")->isVisible()) << c.name;
        EXPECT_EQ(Label("lblLinksTitle")->text(), c.linksTitle) << c.name;
        for (int n = 1; n <= 8; ++n) {
            const QChar shown = c.shown[n - 1];
            EXPECT_EQ(Link(n)->isVisible(), shown != '-') << c.name << " " << n;
            if (shown == 'x') {
                EXPECT_EQ(Link(n)->text(), c.branding.texts[n - 1]) << c.name << " " << n;
            } else if (shown == 'b') {
                EXPECT_EQ(Link(n)->text(), frmMain::BuiltInLinkCaption(n)) << c.name << " " << n;
            }
        }
        // Hidden labels keep their places; the others do not move.
        EXPECT_EQ(Link(1)->geometry(), QRect(605, 322, 205, 27));
        // Link 3 stays 52 pixels below link 1 whichever of the two is hidden.
        EXPECT_EQ(Link(3)->geometry(), QRect(605, 374, 205, 27));
        // Away from the Main tab and back: hidden labels stay hidden.
        window.TabPanel1()->SetValue(4);
        // On another tab even a link that is shown reports itself as not visible, because its page
        // is hidden. The loop after the return to tab 0 therefore tells a link hidden for good
        // from one hidden with its page.
        EXPECT_FALSE(Link(1)->isVisible());
        window.TabPanel1()->SetValue(0);
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(Link(n)->isVisible(), c.shown[n - 1] != '-') << c.name << " " << n;
        // Each case needs a window opened with its own branding, so the old one goes before the
        // next Brand call.
        frmMain::destroyInstance();
    }
}

TEST_F(MainTabTest, ALinkOpensItsBrandedAddressWhateverItsCaption) {
    // Link 2 gets an address but no caption. No link is complete, so the built-in captions stay,
    // yet the press has to use the branded address. Link 3 has neither and falls back to its
    // built-in address.
    Brand({"", {}, {"", "http://branded.example/two"}});
    Press(Link(2)); // built-in caption, branded address
    Press(Link(3));
    EXPECT_EQ(OpenedUrls(), (QStringList{"http://branded.example/two", frmMain::BuiltInLinkAddress(3)}));
    EXPECT_EQ(Link(2)->text(), frmMain::BuiltInLinkCaption(2));
    // The handler is called directly for its return value, and after the opened addresses were
    // compared, so nothing it opens can disturb that comparison.
    EXPECT_FALSE(Window().lblLink2_MouseDown(0, 0));
}

TEST_F(MainTabTest, SeparatorsFrameTheWelcomeCaption) {
    frmMain& window = Window();
    QWidget* left = window.findChild<QWidget*>("Separator1");
    QWidget* right = window.findChild<QWidget*>("Separator2");
    // The coordinates below are worked out for this width, so with another one the test stops
    // here.
    ASSERT_EQ(window.width(), 837);
    // Measured at open in the font the caption is drawn in: both separators end a few pixels
    // short of its text.
    QLabel* welcome = Label("lblMainWelcome");
    EXPECT_EQ(welcome->text(), "Welcome to Orvanta tool for generating and registering Domain Names!");
    // The place of the text is relative to the label. Moving it by the label's position makes it
    // comparable with the separators' coordinates.
    const QRect text = platform::PlaceOfCaption(welcome).text.translated(welcome->pos());
    // Both gaps count free pixels. QRect::right() is the last pixel inside the rectangle, hence
    // the + 1 on the right side.
    for (const int gap : {text.left() - (left->x() + left->width()), right->x() - (text.right() + 1)}) {
        EXPECT_GE(gap, 4);
        EXPECT_LE(gap, 8);
    }
    // Integer division: 837 / 2 is 418, and the left separator ends half the caption's length
    // before that.
    EXPECT_EQ(left->x() + left->width(), 837 / 2 - window.nMainWelcomeLength / 2);

    // With 601 the half length is 300, so the left separator ends at 418 - 300 = 118 and is 98
    // wide from x = 20. The right one runs from 719 to 817, 20 short of the window's edge. The
    // layout is called by hand, as the window's size has not changed.
    window.nMainWelcomeLength = 601;
    window.FormResized();
    EXPECT_EQ(left->geometry(), QRect(20, 58, 98, 6));
    EXPECT_EQ(right->geometry(), QRect(719, 58, 98, 4));

    // The middle moves from 418 to 419. The left separator now ends at 119, and the right one runs
    // from 720 to 819, again 20 short of the edge. This time the resize itself has to bring the
    // new layout.
    window.resize(839, window.height()); // 2 pixels wider: each grows by 1, the right one moves 1
    QCoreApplication::processEvents();
    EXPECT_EQ(left->geometry(), QRect(20, 58, 99, 6));
    EXPECT_EQ(right->geometry(), QRect(720, 58, 99, 4));

    // Half of 5000 would put the left separator's end at 418 - 2500 = -2082, far left of its start
    // at 20; the width has to stop at 0.
    window.nMainWelcomeLength = 5000; // wider than the window: no negative widths
    window.FormResized();
    EXPECT_EQ(left->width(), 0);
    EXPECT_EQ(right->width(), 0);
}

TEST_F(MainTabTest, AdvertPanelShowsTheStorefrontInShortForm) {
    const struct {
        QString address, shown;
    } cases[] = {
        {"http://www.shop.example/", "shop.example"},
        {"https://www.shop.example/", "https://shop.example"},
        {"HTTP://WWW.SHOP.EXAMPLE/", "SHOP.EXAMPLE"},
        {"http://www.shop.example//", "shop.example/"},
        {"http://shop.example/www.x/", "shop.example/x"},
        {"http://www.www.shop.example", "www.shop.example"},
        {"http://", ""},
        {QString::fromUtf8("http://www.bücher.example/?q=1%;'--"),
         QString::fromUtf8("bücher.example/?q=1%;'--")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cntRegNamesAd::ShortAddress(c.address), c.shown) << qPrintable(c.address);
}

TEST_F(MainTabTest, EveryAdvertPanelReadsTheStorefrontOnceAtOpen) {
    // The address must be set before Window() opens the panels. The later change then shows that
    // each panel works from the value it took at open, both in its text and in the page it opens.
    app->cGoDaddyResellerURL = "http://www.shop.example/";
    frmMain& window = Window();
    app->cGoDaddyResellerURL = "http://later.example/"; // too late for the open panels
    // Ordered by the tab each panel sits on, 0 to 4, which is why 6 comes third.
    const char* names[] = {"cntRegNamesAd1", "cntRegNamesAd2", "cntRegNamesAd6", "cntRegNamesAd4",
                           "cntRegNamesAd5"};
    for (const char* name : names) {
        // The lookup goes by object name and static_cast does not check the type, so each name has
        // to belong to a cntRegNamesAd. The assertion covers a name that is not found.
        auto* panel = static_cast<cntRegNamesAd*>(window.findChild<QWidget*>(name));
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->lblGoDaddyAcct()->text(), "shop.example") << name;
        EXPECT_EQ(panel->cGoDaddyResellerURL, "http://www.shop.example/");
        EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0xb4, 0xcf, 0xec));
        EXPECT_FALSE(panel->lblClickHere_MouseDown(0, 0));
    }
    // One address per direct handler call above, five equal entries in all.
    EXPECT_EQ(OpenedUrls(), QStringList(5, "http://www.shop.example/"));
}

TEST_F(MainTabTest, AdvertPanelWithoutAStorefrontKeepsItsDesignTextAndOpensNothing) {
    auto* panel = static_cast<cntRegNamesAd*>(Window().findChild<QWidget*>("cntRegNamesAd1"));
    // The design text comes from a fresh panel outside the window, so it is not repeated here.
    // text() returns its own string, which outlives the temporary panel.
    const QString design = cntRegNamesAd().lblGoDaddyAcct()->text();
    EXPECT_EQ(panel->lblGoDaddyAcct()->text(), design);
    QTest::mousePress(panel->lblClickHere(), Qt::LeftButton);
    EXPECT_TRUE(desktop.openedUrls.empty()) << "an empty address is no web address";
    EXPECT_EQ(panel->lblClickHere()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(panel->lblGoDaddyAcct()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MainTabTest, AdvertPanelsFollowTheirPlacesLocks) {
    frmMain& window = Window();
    // Design places are relative to each panel's page. With the window 100 wider and 50 higher, a
    // panel with movesRight goes from, say, x = 600 to 700; the others stay. None moves down or
    // changes its size.
    const struct {
        const char* name;
        int page;
        QRect design;
        bool movesRight;
    } placements[] = {
        {"cntRegNamesAd1", 0, {600, 114, 215, 154}, true}, {"cntRegNamesAd2", 1, {583, 333, 215, 154}, false},
        {"cntRegNamesAd6", 2, {613, 36, 213, 142}, false}, {"cntRegNamesAd4", 3, {547, 225, 215, 154}, true},
        {"cntRegNamesAd5", 4, {572, 211, 215, 154}, true},
    };
    for (const auto& p : placements)
        EXPECT_EQ(window.findChild<QWidget*>(p.name)->geometry(), p.design) << p.name;
    window.resize(window.width() + 100, window.height() + 50);
    QCoreApplication::processEvents();
    for (const auto& p : placements) {
        QWidget* panel = window.findChild<QWidget*>(p.name);
        // Compared before the panel's tab is selected, so a panel on a page not yet shown must
        // already have followed the resize.
        EXPECT_EQ(panel->geometry(), p.design.translated(p.movesRight ? 100 : 0, 0)) << p.name;
        window.TabPanel1()->SetValue(p.page);
        EXPECT_TRUE(panel->isVisible()) << p.name;
    }
}

TEST_F(MainTabTest, NavigationRuleKeepsTheNewsPage) {
    frmMain& window = Window();
    // Set by hand, so the rule can be tried against a known address without a server.
    window.cURLOrig = "http://news.example/Vantrel/";
    // Scheme and host are compared without regard to letter case, the path with regard to it:
    // "NEWS.EXAMPLE/Vantrel/" is still the news page, "/VANTREL/" is another one. A query or a
    // fragment also makes another address. Nothing goes to the browser unless the user clicked.
    const struct {
        QString url;
        bool userClickedLink;
        bool toBrowser;
    } cases[] = {
        {"http://news.example/Vantrel/", true, false},
        {"HTTP://NEWS.EXAMPLE/Vantrel/", true, false},
        {"http://news.example/Vantrel/?page=2", true, true},
        {"http://news.example/Vantrel/#top", true, true},
        {"http://news.example/Vantrel/more/", true, true},
        {"http://elsewhere.example/", true, true},
        {"http://news.example/VANTREL/", true, true},
        {"http://news.example/Vantrel/?PAGE=2", true, true},
        {"http://news.example/Vantrel/", false, false},
        {"http://elsewhere.example/", false, false},
    };
    for (const auto& c : cases) {
        desktop.openedUrls.clear();
        window.HTMLViewer1_DocumentBegin(c.url, c.userClickedLink);
        EXPECT_EQ(OpenedUrls(), c.toBrowser ? QStringList{c.url} : QStringList())
            << qPrintable(c.url) << c.userClickedLink;
    }
    // Reported as the view's page reports it: another address is not loaded, the news page is;
    // a navigation the user did not start by a click goes nowhere, also to the news page's path in
    // other letter case, which a server may hold as another page.
    desktop.openedUrls.clear();
    EXPECT_TRUE(window.HTMLViewer1()->NavigationStarts(QUrl("http://news.example/Vantrel/"), false));
    EXPECT_TRUE(window.HTMLViewer1()->NavigationStarts(QUrl("http://NEWS.example/Vantrel/"), false));
    EXPECT_FALSE(window.HTMLViewer1()->NavigationStarts(QUrl("http://news.example/vantrel/"), false));
    EXPECT_FALSE(window.HTMLViewer1()->NavigationStarts(QUrl("http://elsewhere.example/x"), true));
    EXPECT_FALSE(window.HTMLViewer1()->NavigationStarts(QUrl("http://elsewhere.example/y"), false));
    // Of the five reports above, this address alone was both foreign and clicked.
    EXPECT_EQ(OpenedUrls(), QStringList{"http://elsewhere.example/x"});
}

TEST_F(MainTabTest, NewsViewLoadsTheNewsPageAndSendsItsLinksToTheBrowser) {
    // The link fills the top 200 pixels of a page without margins, so the point (20, 20) used
    // below is certain to lie on it.
    HttpStub news([](const HttpStub::Request& request) {
        if (request.Path() == "/Vantrel/")
            return HttpStub::Reply::Text("<html><body style='margin: 0'><a href='/other.html' "
                                         "style='display: block; height: 200px'>more</a></body></html>");
        return HttpStub::Reply::Text("<html><body>elsewhere</body></html>");
    });
    NewsView* view = OpenNews(news);
    frmMain& window = Window();
    EXPECT_EQ(window.cURLOrig, news.Url("/Vantrel/"));
    EXPECT_EQ(view->geometry(), QRect(20, 114, 562, 417));
    // Counts the requests for the news page alone, which makes a second load of it visible
    // whatever else is asked for.
    auto newsRequests = [&news] {
        return std::count_if(news.Requests().begin(), news.Requests().end(),
                             [](const HttpStub::Request& r) { return r.Path() == "/Vantrel/"; });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return newsRequests() >= 1; }, 20000));
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(20000));

    // The page takes the user's input once it has been drawn.
    view->page()->runJavaScript("requestAnimationFrame(function() {"
                                "  requestAnimationFrame(function() { document.title = 'drawn'; }); });");
    // The title is the script's signal that two animation frames have passed. The focus proxy is
    // the child widget that takes the view's input; it can be null until the page has one, so both
    // are waited for.
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->title() == "drawn" && view->focusProxy(); }, 20000));
    // The pointer comes onto the link, which the view reports, and presses there.
    QSignalSpy hovered(view->page(), &QWebEnginePage::linkHovered);
    QTest::mouseMove(view->focusProxy(), QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hovered.isEmpty(); }, 20000));
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20)); // on the link
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.openedUrls.empty(); }, 20000));
    EXPECT_EQ(OpenedUrls(), QStringList{news.Url("/other.html")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return newsRequests() >= 2; }, 20000)); // started afresh
    // wait() needs a further signal, so the first load's report does not satisfy it.
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_EQ(view->url().toString(), news.Url("/Vantrel/"));
    for (const HttpStub::Request& request : news.Requests())
        EXPECT_NE(request.Path(), "/other.html"); // the view never loads what it hands on
}

TEST_F(MainTabTest, NewsPageThatMovesItselfStaysAndOpensNothing) {
    // The page moves itself by script, each way a script can: a new address, a click on its own
    // link, a form it sends. It reports each try in its title.
    HttpStub news([](const HttpStub::Request& request) {
        // The counter n picks the way: 0 sets the address, 1 clicks the link, 2 sends the form,
        // then 3 starts again with the address. A try comes every 50 milliseconds and changes the
        // title after it.
        if (request.Path() == "/Vantrel/")
            return HttpStub::Reply::Text(
                "<html><body><a id='link' href='/clicked.html'>more</a>"
                "<form id='form' action='/sent.html'></form><script>"
                "var moves = [function() { location.href = '/moved.html'; },"
                "             function() { document.getElementById('link').click(); },"
                "             function() { document.getElementById('form').submit(); }];"
                "var n = 0;"
                "setInterval(function() { moves[n % 3](); document.title = 'tried ' + (++n); }, 50);"
                "</script></body></html>");
        return HttpStub::Reply::Text("<html><body>elsewhere</body></html>");
    });
    NewsView* view = OpenNews(news);
    frmMain& window = Window();
    // Six refused reports are two rounds of the three ways. The wait below also ends as soon as
    // something reaches the browser, so that failure shows at once and not after the full 20
    // seconds.
    int refused = 0; // reports of addresses other than the news page
    WatchReports(view, [&](const QString& url) { refused += url != window.cURLOrig; });
    // Each way twice, unless the view lets one go.
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused >= 6 || !desktop.openedUrls.empty(); }, 20000));
    EXPECT_TRUE(desktop.openedUrls.empty());
    EXPECT_EQ(view->url().toString(), news.Url("/Vantrel/"));
    // Proves that the script ran; without it, an untouched browser would say nothing about the
    // rule.
    EXPECT_TRUE(view->title().startsWith("tried")) << qPrintable(view->title());
    EXPECT_EQ(news.Requests().size(), 1u); // the news page, once: it was neither left nor reloaded
}

TEST_F(MainTabTest, NewsViewOpensOnlyTheLinkThatWasChosen) {
    // A click anywhere off the link sends the page to an address of its own choosing; the link
    // itself takes the top of the page.
    HttpStub news([](const HttpStub::Request& request) {
        // The body is 400 pixels high and the link takes the first 100, so y = 20 hits the link
        // and y = 300 hits blank body. The listener leaves clicks on the link alone, so the two
        // kinds of click lead to different addresses.
        if (request.Path() == "/Vantrel/")
            return HttpStub::Reply::Text(
                "<html><body style='margin: 0; height: 400px'>"
                "<a id='link' href='/other.html' style='display: block; height: 100px'>more</a><script>"
                "var n = 0;"
                "document.body.addEventListener('click', function(e) {"
                "  if (e.target.id != 'link') { location.href = '/moved.html'; document.title = 'moved ' + "
                "(++n); }"
                "});"
                "requestAnimationFrame(function() {"
                "  requestAnimationFrame(function() { document.title = 'drawn'; }); });"
                "</script></body></html>");
        return HttpStub::Reply::Text("<html><body>elsewhere</body></html>");
    });
    NewsView* view = OpenNews(news);
    frmMain& window = Window();
    QStringList reported;
    WatchReports(view, [&](const QString& url) { reported << url; });
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->title() == "drawn" && view->focusProxy(); }, 20000));
    QSignalSpy hovered(view->page(), &QWebEnginePage::linkHovered);
    // Searches all reports, not just the last one, because the page also reports an empty address
    // when the pointer leaves a link.
    auto linkReported = [&] {
        return std::any_of(hovered.begin(), hovered.end(), [&](const QList<QVariant>& report) {
            return report[0] == news.Url("/other.html");
        });
    };

    // Enter on the link that has the keyboard focus (the view reports it as hovered): it opens,
    // and the view starts the news page afresh.
    window.activateWindow();
    view->focusProxy()->setFocus();
    QTest::keyClick(view->focusProxy(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor(linkReported, 20000));
    QTest::keyClick(view->focusProxy(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.openedUrls.empty(); }, 20000));
    EXPECT_EQ(OpenedUrls(), QStringList{news.Url("/other.html")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return news.Requests().size() >= 2u; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->title() == "drawn"; }, 20000));
    // Both records are emptied before the pointer is used. Otherwise the link report caused by the
    // keyboard would satisfy the later wait before the pointer had reached the link.
    desktop.openedUrls.clear();
    hovered.clear();

    // On blank space, with the pointer there first: the page's own navigation is refused.
    QTest::mouseMove(view->focusProxy(), QPoint(20, 300));
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(20, 300));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported.contains(news.Url("/moved.html")); }, 20000));
    // Checked after the report of "/moved.html" has come in; before that, an empty list would
    // merely mean that the page had not tried yet.
    EXPECT_TRUE(desktop.openedUrls.empty());

    // On the link: it opens in the browser.
    QTest::mouseMove(view->focusProxy(), QPoint(20, 20));
    // The click waits until the page has noticed the pointer on the link, since the page handles
    // input in its own time.
    ASSERT_TRUE(QTest::qWaitFor(linkReported, 20000));
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.openedUrls.empty(); }, 20000));
    EXPECT_EQ(OpenedUrls(), QStringList{news.Url("/other.html")});
}

TEST_F(MainTabTest, EditMenuActsOnTheNewsViewWhileItHasTheFocus) {
    HttpStub news([](const HttpStub::Request&) {
        return HttpStub::Reply::Text("<html><body><p>Announcement text</p></body></html>");
    });
    NewsView* view = OpenNews(news);
    frmMain& window = Window();
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(20000));
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->focusProxy() != nullptr; }, 20000));
    window.activateWindow();
    view->focusProxy()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 5000));

    // The action is found by its object name and triggered directly, so the menu never opens and
    // the focus stays in the view.
    QAction* selectAll = MenuBar1::instance().EditMenu()->findChild<QAction*>("EditSelectAll");
    ASSERT_NE(selectAll, nullptr);
    selectAll->trigger();
    // The page makes the selection asynchronously, so it is polled for and not read straight after
    // the trigger.
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->hasSelection(); }, 20000));
    EXPECT_TRUE(view->selectedText().contains("Announcement text"));
}
