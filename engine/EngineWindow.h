#pragma once

#include <memory>
#include <QString>

class REALSQLDataGrid;
namespace platform {
class HttpClient;
}

// What the domain name engine reads and changes of the main window: the keyword box, the
// generator's category chooser, the option check boxes, the current list and the progress bar.
// The main window implements it; tests and benchmarks use the fake in tests/support.
class EngineWindow {
public:
    // The option check boxes the engine reads.
    enum class Option {
        GenAddOns,       // chkGenAddOns
        GenMisspellings, // chkGenMisspellings
        Hyphens,         // chkHyphens
        MisSPMissing,    // chkMisSPMissing
        MisSPDouble,     // chkMisSPDouble
        MisSPReverse,    // chkMisSPReverse
        MisSPKeyboard,   // chkMisSPKeyboard
    };

    virtual ~EngineWindow() = default;

    virtual QString KeywordText() const = 0; // txtDomainList
    virtual void SetKeywordText(const QString& keyword) = 0;
    virtual QString GenCategoryText() const = 0; // cboGenCategory
    virtual bool IsTicked(Option option) const = 0;
    // chkDomainCom ... chkDomainMobi, by their index in the top-level-domain order.
    virtual bool IsDomainTicked(int index) const = 0;

    virtual int DomainListID() const = 0; // nDomainListID
    virtual void SetDomainListID(int id) = 0;
    virtual void SetDomainListAdd(bool adding) = 0;  // lDomainListAdd
    virtual void SetCountDomainLists(int count) = 0; // nCountDomainLists
    virtual void SetCountDomainNames(int count) = 0; // nCountDomainNames
    virtual bool ShowsSelectedOnly() const = 0;      // ShowSelectedOnly
    virtual bool RegShowsSelectedOnly() const = 0;   // RegShowSelectedOnly
    virtual void SetRegShowSelectedOnly(bool only) = 0;
    // TabPanel1's value; setting it runs the window's tab change before it returns.
    virtual void SetTab(int value) = 0;

    virtual REALSQLDataGrid& grdDomainLists() = 0;
    virtual REALSQLDataGrid& grdDomainNames() = 0;
    virtual REALSQLDataGrid& grdRegisterDomains() = 0;

    // ProgressBar1, maximum 100; a value above it shows as full. Redraws at once.
    virtual int Progress() const = 0;
    virtual void SetProgress(int value) = 0;
    // Redraws the whole window at once, between the steps of a long operation.
    virtual void RedrawNow() = 0;

    // cURLBase: the availability service's address, to which the names to check are appended.
    virtual QString AvailabilityServiceAddress() const = 0;
    // Makes the HTTP client of the next availability request and keeps it as oHTTP. The caller
    // holds it too, so that a client replaced during its request lives until its answer is in.
    virtual std::shared_ptr<platform::HttpClient> NewAvailabilityClient() = 0;
};
