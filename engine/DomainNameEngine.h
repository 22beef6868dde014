#pragma once

#include <memory>
#include <QString>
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

private:
    QString composeListName(const QString& keyword) const;
    // row: cListName, cListKeyword, lAddWords, lMisspell
    bool insertDomainList(const QVariantList& row, bool quiet);
    void raiseProgress(int step);

    EngineWindow& window_;
};
