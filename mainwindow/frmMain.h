#pragma once

#include <memory>
#include <QMainWindow>
#include <QString>

namespace Ui {
class frmMain;
}
namespace platform {
class HttpClient;
}
class QLabel;
class QPushButton;
namespace platform {
class TabPanel;
}

// The program's main window: the tab panel with the five working tabs, the contact labels, the
// copyright line and "Close". It also holds the state that its tabs and the domain name engine
// share. One instance per run, reached through instance().
class frmMain : public QMainWindow {
public:
    static frmMain& instance();
    static bool exists();
    static void destroyInstance();
    ~frmMain() override;

    // --- properties shared with the tabs and the engine
    const QString cName = QStringLiteral("frmMain");
    const QString cURLBase;
    QString cURLOrig;
    bool lDomainListAdd = false;
    int nAddOnCategoryID = -1;
    int nCountDomainLists = 0;
    int nCountDomainNames = 0;
    int nMainWelcomeLength = 1;
    std::unique_ptr<platform::HttpClient> oHTTP;
    bool RegShowSelectedOnly = false;
    bool ShowSelectedOnly = false;

    int DomainListID() const { return nDomainListID; }
    void SetDomainListID(int id) { nDomainListID = id; }

    // --- controls
    platform::TabPanel* TabPanel1() const;
    QLabel* lblHearFromYou1() const;
    QLabel* lblHearFromYou2() const;
    QLabel* lblCopyright() const;
    QPushButton* cmdClose() const;

    void FirstRun();

protected:
    void Event_Open();
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMain();
    void Layout();
    void CreateControls();
    void cmdClose_Action();
    void openContactPage();

    std::unique_ptr<Ui::frmMain> ui;
    int nDomainListID = 0;
    int nLastTabPanelPage = 0;
};
