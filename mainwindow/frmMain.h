#pragma once

#include "engine/DomainNameEngine.h"
#include "engine/EngineWindow.h"
#include "engine/REALSQLDataGrid.h"
#include "platform/plugin/DataGridPicture.h"

#include <memory>
#include <QMainWindow>
#include <QString>

namespace Ui {
class frmMain;
}
namespace platform {
class HttpClient;
class TabPanel;
} // namespace platform
class NewsView;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The program's main window: the tab panel with the five working tabs, the contact labels, the
// copyright line and "Close". It also holds the state that its tabs and the domain name engine
// share, and the domain name engine reads and changes it as its EngineWindow. One instance per
// run, reached through instance(). The handlers of each tab live in a file of their own.
class frmMain : public QMainWindow, public EngineWindow {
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
    std::shared_ptr<platform::HttpClient> oHTTP;
    bool RegShowSelectedOnly = false;
    bool ShowSelectedOnly = false;

    plugin::DataGridPicture pngGreen, pngRed, pngDomainList, pngHourglass, pngUnchecked, pngGrey;

    DomainNameEngine engine{*this};

    // --- the window as the engine sees it
    QString KeywordText() const override;
    void SetKeywordText(const QString& keyword) override;
    QString GenCategoryText() const override;
    bool IsTicked(Option option) const override;
    int DomainListID() const override { return nDomainListID; }
    void SetDomainListID(int id) override { nDomainListID = id; }
    void SetDomainListAdd(bool adding) override { lDomainListAdd = adding; }
    void SetCountDomainLists(int count) override { nCountDomainLists = count; }
    void SetCountDomainNames(int count) override { nCountDomainNames = count; }
    bool ShowsSelectedOnly() const override { return ShowSelectedOnly; }
    bool RegShowsSelectedOnly() const override { return RegShowSelectedOnly; }
    void SetRegShowSelectedOnly(bool only) override { RegShowSelectedOnly = only; }
    void SetTab(int value) override;
    REALSQLDataGrid& grdDomainLists() override { return domainLists_; }
    REALSQLDataGrid& grdDomainNames() override { return domainNames_; }
    REALSQLDataGrid& grdRegisterDomains() override { return registerDomains_; }
    int Progress() const override;
    void SetProgress(int value) override;
    void RedrawNow() override;
    bool IsDomainTicked(int index) const override;
    QString AvailabilityServiceAddress() const override { return cURLBase; }
    std::shared_ptr<platform::HttpClient> NewAvailabilityClient() override;

    // --- controls
    platform::TabPanel* TabPanel1() const;
    // The check box of a top-level domain by its index in kTopLevelDomains, or null for none.
    QCheckBox* DomainBox(int domain) const;
    QLabel* lblHearFromYou1() const;
    QLabel* lblHearFromYou2() const;
    QLabel* lblCopyright() const;
    QPushButton* cmdClose() const;

    void FirstRun();
    void CheckForUpdate();
    void TabPanelChange(int value);
    void LoadGenCategories(const QString& name);
    void LoadAddOnCategories(const QString& name);
    // The picture of a names-grid status cell.
    const plugin::DataGridPicture& GetGridImages(int status, bool domainTicked) const;

    // --- grid events, public so that tests can raise them as the grids do
    void grdDomainLists_ControlCreated();
    void grdDomainLists_RequestRowData(plugin::DataGridRow& row, RecordSet& records);
    void grdDomainLists_SelectionChanged();
    void grdDomainLists_CellDblClick();
    void grdDomainNames_ControlCreated();
    void grdDomainNames_RequestRowData(plugin::DataGridRow& row, RecordSet& records);
    void grdRegisterDomains_ControlCreated();
    void grdRegisterDomains_RequestRowData(plugin::DataGridRow& row, RecordSet& records);

    // --- saved bounds and option boxes
    void LoadFormSettings();
    void SaveFormSettings();
    void FormResized();

    // --- the Main tab: branding, links and the news view
    NewsView* HTMLViewer1() const;
    void SetConfigParams();
    void HTMLViewer1_DocumentBegin(const QString& URL, bool userClickedLink);
    // The press handlers of the link labels; kept though nothing calls them (each label's press
    // goes to lblLink_MouseDown with its number).
    bool lblLink1_MouseDown(int, int) { return lblLink_MouseDown(1); }
    bool lblLink2_MouseDown(int, int) { return lblLink_MouseDown(2); }
    bool lblLink3_MouseDown(int, int) { return lblLink_MouseDown(3); }
    bool lblLink4_MouseDown(int, int) { return lblLink_MouseDown(4); }
    bool lblLink5_MouseDown(int, int) { return lblLink_MouseDown(5); }
    bool lblLink6_MouseDown(int, int) { return lblLink_MouseDown(6); }
    bool lblLink7_MouseDown(int, int) { return lblLink_MouseDown(7); }
    bool lblLink8_MouseDown(int, int) { return lblLink_MouseDown(8); }
    // The built-in caption and address of link label 1 to 8.
    static QString BuiltInLinkCaption(int number);
    static QString BuiltInLinkAddress(int number);

    // --- the Maintain tab: categories
    void AddOnWordCategoryAdd();
    void AddOnWordSave();
    void AddOnWordCancel();
    void AddOnWordDelete();
    void AddOnButtonDisable();
    void AddOnButtonEnable();
    void cmdAddOnDownload_Action();
    void cboCategory_Change();

    // --- the Maintain tab: the word list
    REALSQLDataGrid& grdMaintAddOns() { return maintAddOns_; }
    void LoadAddOnWords(int categoryID);
    void LoadAddOnWords(const QString& name);
    void AddOnSortOrder(int column);
    void AddOnSwitchSelect(int row, int column, bool checked);
    void AddOnSelectAll();
    void AddOnUnSelectAll();
    void AddOrEditAddOnWord(const QString& word);
    void MaintRemoveWord();
    void grdMaintAddOns_ControlCreated();
    void grdMaintAddOns_RequestRowData(plugin::DataGridRow& row, RecordSet& records);
    void grdMaintAddOns_CellAction(const plugin::DataGridCell& cell, int column, int row);

protected:
    void Event_Open();
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMain();
    void Layout();
    void CreateControls();
    void cmdClose_Action();
    void openContactPage();
    void connectOptionBoxes();
    void connectListsTab();
    void connectGenerateTab();
    void connectRegisterTab();
    void connectMainTab();
    void connectMaintainTab();
    void openAdvertPanels();
    bool lblLink_MouseDown(int number);
    void leaveCategoryEditMode();
    void setAddOnButtons(bool browsing);
    // Ticks or unticks both columns of every word of the maintenance category.
    void tickAllAddOnWords(bool ticked);
    void makeGridPictures();
    void setUpGrids();
    void hostGrid(REALSQLDataGrid& grid, QWidget* place);
    void colourGroupTitles();
    void TabPanel1_Change();
    void cmdGenShowSelected_Action();
    QCheckBox* optionBox(Option option) const;

    std::unique_ptr<Ui::frmMain> ui;
    REALSQLDataGrid domainLists_;
    REALSQLDataGrid domainNames_;
    REALSQLDataGrid registerDomains_;
    REALSQLDataGrid maintAddOns_;
    int nDomainListID = 0;
    int nLastTabPanelPage = 0;
};
