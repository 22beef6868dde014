// The "Main" tab: the branded title and links, the news view and the framed welcome line.
#include "mainwindow/frmMain.h"

#include "core/App.h"
#include "core/ServiceAddresses.h"
#include "mainwindow/cntRegNamesAd.h"
#include "mainwindow/NewsView.h"
#include "platform/Desktop.h"
#include "platform/widgets/TabPanel.h"
#include "ui_frmMain.h"

#include <array>
#include <QLabel>
#include <QTimer>
#include <QUrl>

namespace {

struct BuiltInLink {
    const char* caption;
    const char* path; // on the publisher's web site
};

constexpr std::array<BuiltInLink, 8> kBuiltInLinks = {{
    {"Lantrow Keyword Crafter", "/keywordcrafter.html"},
    {"Lantrow Niche Finder", "/nichefinder.html"},
    {"Lantrow Article Studio", "/articlestudio.html"},
    {"Lantrow Site Builder", "/sitebuilder.html"},
    {"Webinars", "/webinars.html"},
    {"Other Products", "/otherproducts.html"},
    {"About Us", "/about.html"},
    {"Contact", "/contact.html"},
}};

} // namespace

QString frmMain::BuiltInLinkCaption(int number) {
    return QLatin1String(kBuiltInLinks.at(number - 1).caption);
}

QString frmMain::BuiltInLinkAddress(int number) {
    return ServiceAddresses::PublisherWebSite() + QLatin1String(kBuiltInLinks.at(number - 1).path);
}

void frmMain::connectMainTab() {
    QLabel* const links[] = {ui->lblLink1, ui->lblLink2, ui->lblLink3, ui->lblLink4,
                             ui->lblLink5, ui->lblLink6, ui->lblLink7, ui->lblLink8};
    for (int n = 1; n <= 8; ++n) {
        QLabel* link = links[n - 1];
        link->setText(BuiltInLinkCaption(n));
        link->setProperty("linkNumber", n);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    ui->HTMLViewer1->DocumentBegin = [this](const QString& url, bool userClickedLink) {
        HTMLViewer1_DocumentBegin(url, userClickedLink);
    };
}

// Each panel reads the storefront address once, as the window opens its controls.
void frmMain::openAdvertPanels() {
    for (cntRegNamesAd* panel :
         {ui->cntRegNamesAd1, ui->cntRegNamesAd2, ui->cntRegNamesAd6, ui->cntRegNamesAd4, ui->cntRegNamesAd5})
        panel->Event_Open();
}

void frmMain::SetConfigParams() {
    const App& app = App::instance();
    if (!app.cAppBrandName.isEmpty())
        setWindowTitle(app.cAppBrandName + QStringLiteral(" - ") + windowTitle() + QStringLiteral(" - v") +
                       QString::number(app.MajorVersion()) + QLatin1Char('.') +
                       QString::number(app.MinorVersion()));
    QLabel* const links[] = {ui->lblLink1, ui->lblLink2, ui->lblLink3, ui->lblLink4,
                             ui->lblLink5, ui->lblLink6, ui->lblLink7, ui->lblLink8};
    if (!app.cLinkText[0].isEmpty()) {
        ui->lblLinksTitle->setText(app.cAppBrandName.trimmed() + QStringLiteral(" Links"));
        ui->TabPanel1->SetControlVisible(ui->lblLinksTitle, true);
        // A label without both its caption and its address stays hidden, its place empty.
        for (int n = 0; n < 8; ++n) {
            if (app.cLinkText[n].isEmpty() || app.cLinkURL[n].isEmpty())
                continue;
            links[n]->setText(app.cLinkText[n]);
            ui->TabPanel1->SetControlVisible(links[n], true);
        }
        return;
    }
    ui->TabPanel1->SetControlVisible(ui->lblLinksTitle, true);
    for (QLabel* link : links)
        ui->TabPanel1->SetControlVisible(link, true);
}

// The branded address when there is one, whatever caption the label shows.
bool frmMain::lblLink_MouseDown(int number) {
    const QString& address = App::instance().cLinkURL.at(number - 1);
    platform::OpenUrlOrSay(QUrl(address.isEmpty() ? BuiltInLinkAddress(number) : address));
    return false;
}

// The news view keeps its one page: anything it leads to opens in the browser, and the view
// starts the news page afresh. The page is the news page's own address as addresses compare:
// scheme and host in any letter case (QUrl keeps them in lower case), the path, query and
// fragment exactly, since a server may hold "/News" and "/news" as two pages.
void frmMain::HTMLViewer1_DocumentBegin(const QString& URL, bool userClickedLink) {
    if (QUrl(URL) == QUrl(cURLOrig))
        return;
    // Only a link that the user clicked opens, in the browser; a page that moves by itself stays
    // where it is.
    if (!userClickedLink) {
        ui->HTMLViewer1->RefuseNavigation();
        return;
    }
    // This runs inside the engine's navigation request, which a dialog's event loop must not run
    // inside: a failure is said from the event loop.
    const QUrl address(URL);
    if (!platform::DesktopServices().OpenUrl(address))
        QTimer::singleShot(0, this, [address] { platform::SayCannotOpen(address); });
    ui->HTMLViewer1->LoadPage(cURLOrig);
}

// The separators run from 20 pixels inside each edge to the ends of a gap as wide as the
// welcome text, centred on the window. A caption wider than the room leaves them 0 wide.
void frmMain::FormResized() {
    const double w = width();
    const double halfText = nMainWelcomeLength / 2.0;
    QWidget* left = ui->Separator1;
    QWidget* right = ui->Separator2;
    left->resize(qMax(0, static_cast<int>(w / 2 - halfText - left->x())), left->height());
    right->move(static_cast<int>(w / 2 + halfText), right->y());
    right->resize(qMax(0, static_cast<int>(w - right->x() - left->x())), right->height());
}
