#pragma once

// The main window as the engine's tests and the benchmarks stand it in: plain fields that say
// what it shows, and real grids.
#include "engine/EngineWindow.h"
#include "engine/REALSQLDataGrid.h"
#include "engine/TopLevelDomains.h"
#include "platform/HttpClient.h"

#include <functional>
#include <memory>
#include <QList>
#include <set>

// The window as the engine sees it: plain fields, three real grids with the row handlers the
// main window gives them, and a record of every progress value and tab change. The grids are
// opened on construction, so the grid plug-in is loaded before the first fake is made.
class FakeEngineWindow : public EngineWindow {
public:
    FakeEngineWindow();

    QString KeywordText() const override { return keyword; }
    void SetKeywordText(const QString& text) override { keyword = text; }
    QString GenCategoryText() const override { return category; }
    bool IsTicked(Option option) const override { return ticked.count(option) > 0; }
    bool IsDomainTicked(int index) const override { return domains[index]; }
    int DomainListID() const override { return domainListID; }
    void SetDomainListID(int id) override { domainListID = id; }
    void SetDomainListAdd(bool adding) override { domainListAdd = adding; }
    void SetCountDomainLists(int count) override { countDomainLists = count; }
    void SetCountDomainNames(int count) override { countDomainNames = count; }
    bool ShowsSelectedOnly() const override { return showSelectedOnly; }
    bool RegShowsSelectedOnly() const override { return regShowSelectedOnly; }
    void SetRegShowSelectedOnly(bool only) override { regShowSelectedOnly = only; }
    void SetTab(int value) override { tabs.append(value); }
    REALSQLDataGrid& grdDomainLists() override { return lists; }
    REALSQLDataGrid& grdDomainNames() override { return names; }
    REALSQLDataGrid& grdRegisterDomains() override { return registered; }
    int Progress() const override { return progress; }
    void SetProgress(int value) override;
    void RedrawNow() override { ++redraws; }
    QString AvailabilityServiceAddress() const override { return availabilityAddress; }
    std::shared_ptr<platform::HttpClient> NewAvailabilityClient() override;

    void Tick(std::initializer_list<Option> options) { ticked.insert(options); }
    // Cell texts of every row of a grid, each row's cells joined by "|".
    static QStringList Rows(REALSQLDataGrid& grid, int columns);

    QString keyword;
    QString category = QStringLiteral("Default");
    std::set<Option> ticked;
    // The first three ticked, as at the first start.
    PerDomain<bool> domains{true, true, true};
    int domainListID = 0;
    bool domainListAdd = true;
    int countDomainLists = -1;
    int countDomainNames = -1;
    bool showSelectedOnly = false;
    bool regShowSelectedOnly = false;
    QList<int> tabs;
    int progress = 0;
    QList<int> progressValues;
    // Runs at every progress change, as the window's redraw does while an operation yields.
    std::function<void()> onProgress;
    int redraws = 0;
    int selectionChanges = 0;
    QString availabilityAddress = QStringLiteral("http://127.0.0.1:9/cknames.php?list=");
    std::shared_ptr<platform::HttpClient> http;
    int httpClientsMade = 0;

    REALSQLDataGrid lists;
    REALSQLDataGrid names;
    REALSQLDataGrid registered;
};
