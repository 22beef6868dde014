#pragma once

#include <QString>

namespace platform {
class HttpClient;
}

// What the domain name engine reads and changes of the main window: the keyword box, the
// generator's category chooser, the option check boxes, the current list and the progress bar.
// The main window implements it; engine tests use a small implementation of their own.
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
    virtual void SetDomainListAdd(bool adding) = 0; // lDomainListAdd

    // ProgressBar1, maximum 100; a value above it shows as full. Redraws at once.
    virtual int Progress() const = 0;
    virtual void SetProgress(int value) = 0;
    // Redraws the whole window at once, between the steps of a long operation.
    virtual void RedrawNow() = 0;

    // cURLBase: the availability service's address, to which the names to check are appended.
    virtual QString AvailabilityServiceAddress() const = 0;
    // Makes the HTTP client of the next availability request and keeps it as oHTTP.
    virtual platform::HttpClient& NewAvailabilityClient() = 0;
};
