#include "mainwindow/frmMain.h"

#include "core/App.h"
#include "core/ServiceAddresses.h"
#include "engine/GridRows.h"
#include "mainwindow/GridDesign.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/NewsView.h"
#include "mainwindow/OptionBoxes.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/HttpClient.h"
#include "platform/LongOperation.h"
#include "platform/plugin/HostedControl.h"
#include "platform/widgets/CancelKey.h"
#include "platform/widgets/CaptionFit.h"
#include "platform/widgets/EdgeLocks.h"
#include "platform/widgets/LongOperationInput.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/TabPanel.h"
#include "ui_frmMain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace {
frmMain* theWindow = nullptr;
}

frmMain& frmMain::instance() {
    if (!theWindow) {
        theWindow = new frmMain();
        theWindow->show();
        theWindow->Event_Open();
    }
    return *theWindow;
}

bool frmMain::exists() {
    return theWindow != nullptr;
}

void frmMain::destroyInstance() {
    delete theWindow;
    theWindow = nullptr;
}

frmMain::frmMain() : cURLBase(ServiceAddresses::AvailabilityService()), ui(std::make_unique<Ui::frmMain>()) {
    Layout();
    CreateControls();
}

frmMain::~frmMain() {
    // The menu bar is kept for the whole run; the window only shows it.
    if (menuBar() == &MenuBar1::instance())
        MenuBar1::instance().setParent(nullptr);
    if (theWindow == this)
        theWindow = nullptr;
}

void frmMain::Layout() {
    setMenuBar(&MenuBar1::instance());
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void frmMain::CreateControls() {
    ui->setupUi(this);
    const QSize designSize(837, 600);
    ui->TabPanel1->AttachPages();
    platform::EdgeLocks::Attach(ui->contentArea, designSize);
    resize(designSize.width(), designSize.height() + menuBar()->sizeHint().height());

    connect(ui->cmdClose, &QPushButton::clicked, this, &frmMain::cmdClose_Action);
    // Escape is the window's cancel key: it presses "Close" when no open list or menu takes it.
    platform::SetCancelButton(this, ui->cmdClose);

    for (QLabel* label : {ui->lblHearFromYou1, ui->lblHearFromYou2}) {
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
    platform::LongOperationInput::Guard(this);
    connectOptionBoxes();
    connectListsTab();
    connectGenerateTab();
    connectRegisterTab();
    connectMainTab();
    connectMaintainTab();
    openAdvertPanels();
    connect(ui->TabPanel1, &platform::TabPanel::Changed, this, &frmMain::TabPanel1_Change);
    setUpGrids();
    colourGroupTitles();
    platform::KeepCaptionsFitted(this);
}

// The group titles hide the frame line behind them; they take the page's colour, so that only
// their text shows.
void frmMain::colourGroupTitles() {
    for (QLabel* title : {ui->StaticText4, ui->StaticText5}) {
        QPalette page = title->palette();
        page.setColor(QPalette::Window, ui->TabPanel1->PageColor());
        title->setPalette(page);
    }
}

// Every grid gets the shared design values and its shape and its place in the layout, then opens,
// its handlers in place. A grid lays its columns out for the size it has when it is first drawn,
// which may be while its page is hidden, so it has the size of its place before it opens.
void frmMain::setUpGrids() {
    ApplyGridDesign(domainLists_, {3, 16, false});
    ApplyGridDesign(domainNames_, {DomainNameRow::kGridColumns, 20, true});
    ApplyGridDesign(registerDomains_, {2, 16, false});
    ApplyGridDesign(maintAddOns_, {3, 16, false});
    hostGrid(domainLists_, ui->grdDomainLists);
    hostGrid(domainNames_, ui->grdDomainNames);
    hostGrid(registerDomains_, ui->grdRegisterDomains);
    hostGrid(maintAddOns_, ui->grdMaintAddOns);
    for (REALSQLDataGrid* grid : {&domainLists_, &domainNames_, &registerDomains_, &maintAddOns_})
        grid->Open();
}

// A grid shows in its place of the layout, which it fills, and takes that place's turn in the
// focus order; its first paint there raises its ControlCreated.
void frmMain::hostGrid(REALSQLDataGrid& grid, QWidget* place) {
    auto* layout = new QVBoxLayout(place);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* control = new plugin::HostedControl(grid, place);
    control->setObjectName(place->objectName() + QStringLiteral("Control"));
    control->setGeometry(place->rect());
    // A hidden widget hears of its new size only when it shows; the grid is told it now.
    QResizeEvent placed(control->size(), control->size());
    QCoreApplication::sendEvent(control, &placed);
    layout->addWidget(control);
    QWidget::setTabOrder(place, control);
    place->setFocusPolicy(Qt::NoFocus);
}

platform::TabPanel* frmMain::TabPanel1() const {
    return ui->TabPanel1;
}
QLabel* frmMain::lblHearFromYou1() const {
    return ui->lblHearFromYou1;
}
QLabel* frmMain::lblHearFromYou2() const {
    return ui->lblHearFromYou2;
}
NewsView* frmMain::HTMLViewer1() const {
    return ui->HTMLViewer1;
}
QLabel* frmMain::lblCopyright() const {
    return ui->lblCopyright;
}
QPushButton* frmMain::cmdClose() const {
    return ui->cmdClose;
}

void frmMain::Event_Open() {
    CheckForUpdate();
    makeGridPictures();
    LoadFormSettings();
    SetConfigParams();
    cURLOrig = ServiceAddresses::NewsPage();
    ui->HTMLViewer1->LoadPage(cURLOrig);
    LoadAddOnCategories(QString());
    LoadGenCategories(QString());
    FirstRun();
    App::instance().DownloadAddOnWords();
    LoadAddOnCategories(QString());
    LoadGenCategories(QString());
}

void frmMain::FirstRun() {
    const auto count =
        App::instance().SPTSelect(QStringLiteral("SELECT COUNT(*) AS nCount FROM tDomainLists"));
    if (!count || count->Integer(QStringLiteral("nCount")) != 0)
        return;
    const platform::Answer answer = platform::AskQuestion(
        QStringLiteral(
            "This appears to be a new install - do you want to start by adding a new Domain Name list now?"),
        QStringLiteral("Please confirm"), platform::QuestionButtons::YesNo);
    if (answer == platform::Answer::Yes)
        SetTab(2);
}

void frmMain::cmdClose_Action() {
    close();
}

// A close that arrives while a long operation yields asks whether to stop it; after a Stop the
// window closes once the operation has ended.
void frmMain::closeEvent(QCloseEvent* event) {
    if (platform::LongOperation::IsRunning()) {
        event->ignore();
        platform::LongOperation::AskToStop([window = QPointer<frmMain>(this)] {
            if (window)
                window->close();
        });
        return;
    }
    SaveFormSettings();
    event->accept();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResized();
}

void frmMain::openContactPage() {
    platform::OpenUrlOrSay(QUrl(ServiceAddresses::PublisherWebSite() + QStringLiteral("/contact.html")));
}

// A press on either contact label opens the contact page; the press is claimed, so the label
// sees no release for it.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ui->lblHearFromYou1 || watched == ui->lblHearFromYou2) &&
        event->type() == QEvent::MouseButtonPress) {
        openContactPage();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const int link = watched->property("linkNumber").toInt();
        if (link >= 1 && link <= 8) {
            lblLink_MouseDown(link);
            return true; // the press is not tracked: the label sees no release for it
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QString frmMain::KeywordText() const {
    return ui->txtDomainList->text();
}
void frmMain::SetKeywordText(const QString& keyword) {
    ui->txtDomainList->setText(keyword);
}
QString frmMain::GenCategoryText() const {
    return ui->cboGenCategory->currentText();
}
bool frmMain::IsTicked(Option option) const {
    return optionBox(option)->isChecked();
}
int frmMain::Progress() const {
    return ui->ProgressBar1->Value();
}
void frmMain::SetProgress(int value) {
    ui->ProgressBar1->SetValue(value);
}

// The panel raises its change only when its value changes; the tab already shown is prepared
// again here, so that every setting of the value runs the tab change.
void frmMain::SetTab(int value) {
    if (ui->TabPanel1->Value() == value)
        TabPanelChange(value);
    else
        ui->TabPanel1->SetValue(value);
}

void frmMain::RedrawNow() {
    repaint();
}

QCheckBox* frmMain::DomainBox(int domain) const {
    if (domain < 0 || domain >= static_cast<int>(kDomainBoxes.size()))
        return nullptr;
    return (*ui).*kDomainBoxes[static_cast<std::size_t>(domain)].box;
}

bool frmMain::IsDomainTicked(int index) const {
    const QCheckBox* box = DomainBox(index);
    return box != nullptr && box->isChecked();
}

std::shared_ptr<platform::HttpClient> frmMain::NewAvailabilityClient() {
    oHTTP = std::make_shared<platform::HttpClient>();
    return oHTTP;
}

QCheckBox* frmMain::optionBox(Option option) const {
    switch (option) {
    case Option::GenAddOns:
        return ui->chkGenAddOns;
    case Option::GenMisspellings:
        return ui->chkGenMisspellings;
    case Option::Hyphens:
        return ui->chkHyphens;
    case Option::MisSPMissing:
        return ui->chkMisSPMissing;
    case Option::MisSPDouble:
        return ui->chkMisSPDouble;
    case Option::MisSPReverse:
        return ui->chkMisSPReverse;
    case Option::MisSPKeyboard:
        return ui->chkMisSPKeyboard;
    }
    return ui->chkGenAddOns;
}
