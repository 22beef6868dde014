#pragma once

#include <chrono>
#include <memory>
#include <QString>
#include <QStringList>
#include <QVariantList>

class EngineWindow;
class RecordSet;

// The domain name engine: domain lists and their candidate names. Its operations read their
// inputs from the main window and change it through EngineWindow; all SQL goes through App.
class DomainNameEngine {
public:
    explicit DomainNameEngine(EngineWindow& window) : window_(window) {}

    // --- domain list save
    bool SaveDomainListName(const QString& keyword, bool quiet);

    // --- candidate name generation
    void GenerateDomainNames();
    void GenerateDomainNamesAddOns();
    void GenerateDomainNamesProcess(const std::shared_ptr<RecordSet>& words);
    void LocalDomainNameAdd(const QString& name, const QString& keywordForm);
    bool LocalDomainNameExists(const QString& name);

    // --- misspelling rules
    void GenerateDomainNamesMisspellings();
    void MisSPMissing();
    void MisSPDouble();
    void MisSPReverse();
    void MisSPAdjacent();

    // --- availability checker
    bool CheckSelectedDomains1Name(const QString& name, int id);
    bool CheckAListOfDomainNames(int id, const QString& items);
    bool CheckAListOfDomainsParse(const QString& reply, int id);

    // --- registration list and its hand-over to the registrar
    void AddAllAvailable1DomainName(const QString& statusColumn, const QString& suffix);
    void CheckSelectedAddToRegister(const QString& name);
    void CheckSelectedRemoveFromRegister(const QString& name);
    void RegDomainsOnWeb();
    // The registrar's bulk-search page for these full domain names.
    static QString RegistrarAddress(const QStringList& names);

    // --- copy names
    void CopyDomainNames();

    // How long a request to the availability service may take (tests shorten it).
    void SetAvailabilityTimeout(std::chrono::milliseconds timeout) { availabilityTimeout_ = timeout; }

private:
    QString composeListName(const QString& keyword) const;
    // row: cListName, cListKeyword, lAddWords, lMisspell
    bool insertDomainList(const QVariantList& row, bool quiet);
    void raiseProgress(int step);

    EngineWindow& window_;
    std::chrono::milliseconds availabilityTimeout_ = std::chrono::seconds(30);
};
