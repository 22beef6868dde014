#pragma once

#include "core/Database.h"
#include "core/WriteSlices.h"
#include "engine/CandidateName.h"
#include "engine/GenerationCounts.h"
#include "engine/NameSet.h"
#include "platform/LongOperation.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <unordered_set>

class EngineWindow;
class RecordSet;

// The domain name engine: domain lists and their candidate names. Its operations read their
// inputs from the main window and change it through EngineWindow; all SQL goes through App.
class DomainNameEngine {
public:
    explicit DomainNameEngine(EngineWindow& window) : window_(window) {}

    // --- domain list save, domain lists view, keyword import
    bool SaveDomainListName(const QString& keyword, bool quiet);
    void AddDomainList(const QString& name);
    void LoadDomainsLists();
    void RemoveDomainList();
    void DomainListsSortOrder(int column);
    void ImportLists2();
    // The text-file import, which nothing calls.
    void ImportLists();

    // --- domain-names view
    void LoadDomainNames();
    void DomainNamesSelectAll();
    void DomainNamesUnselectAll();
    void DomainNamesSwitchSelect(int row, bool ticked);
    void DomainNamesSortOrder(int column);
    void ClearDomainNamesList();
    // Shows the names of the list selected in the lists grid; kept though nothing calls it.
    void ShowDomainNames();

    // --- candidate name generation
    void GenerateDomainNames();
    void GenerateDomainNamesAddOns();
    void GenerateDomainNamesProcess(const std::shared_ptr<RecordSet>& words);
    void LocalDomainNameAdd(const QString& name, const QString& keywordForm);
    bool LocalDomainNameExists(const QString& name);
    // The regional-word feature's members, kept though nothing calls them.
    void GenerateDomainNamesRegional();
    void AddRegionalWord(const QString& word);
    void LoadRegionalWords();

    // --- misspelling rules
    void GenerateDomainNamesMisspellings();
    void MisSPMissing();
    void MisSPDouble();
    void MisSPReverse();
    void MisSPAdjacent();

    // --- availability checker
    void CheckSelectedDomains();
    bool CheckSelectedDomains1Name(const QString& name, int id);
    bool CheckAListOfDomainNames(int id, const QString& items);
    bool CheckAListOfDomainsParse(const QString& reply, int id);
    void CheckCell1Domain(int row, int column);
    // Marks the ticked domains of the ticked names as pending, or resets them; kept though
    // nothing calls it.
    void DomainNamesCheckingStatus(bool reset);

    // --- registration list and its hand-over to the registrar
    void AddAllAvailableToRegistration();
    void AddAllAvailable1DomainName(const QString& statusColumn, const QString& suffix);
    void CheckSelectedAddToRegister(const QString& name);
    void CheckSelectedRemoveFromRegister(const QString& name);
    void LoadRegisterDomains();
    void RegSelectAll();
    void RegUnSelectAll();
    void RegSwitchSelect(int row, bool selected);
    void RegShowSelected();
    void RegSortOrder(int column);
    void RegClearList();
    void RegDomainsOnWeb();
    // The registrar's bulk-search page for these full domain names.
    static QString RegistrarAddress(const QStringList& names);

    // --- copy names
    void CopyDomainNames();

    // How long a request to the availability service may take (tests shorten it).
    void SetAvailabilityTimeout(std::chrono::milliseconds timeout) { availabilityTimeout_ = timeout; }
    // When a generation commits the names it has written (tests make its slices smaller).
    void SetWriteSliceLimits(WriteSliceLimits limits) { writeSliceLimits_ = limits; }

private:
    QString composeListName(const QString& keyword) const;
    // row: cListName, cListKeyword, lAddWords, lMisspell
    bool insertDomainList(const QVariantList& row, bool quiet);
    void raiseProgress(int step);
    void reportFailedRequest();
    void beginGeneration();
    // Commits the generation's last writes; returns the message that reports what it did not store.
    QString endGeneration();
    void readHeldNames();
    // Every candidate comes here: it is stored unless it cannot be a domain name label, which a
    // running generation counts, or the list holds it already.
    void addCandidate(const CandidateName& candidate);
    // Adds one misspelling, then yields.
    void addMisspelling(const CandidateName& candidate);
    // Whether a candidate may be a domain name label; a running generation counts it.
    bool countLabel(const CandidateName& candidate);
    // The names of the list the running generation fills; none outside a generation.
    NameSet* generationNames();
    bool generationStopped() const {
        return generation_ && (generation_->stopped || platform::LongOperation::StopRequested());
    }
    void reportFailedInsert(const QString& message);
    // After the database has lost writes, the names held are read again from the file.
    void noticeLostNames();
    // Ticks or unticks every name of the current list, in the plan that reaches them best
    // (NamesPlanFor), from the size of the list as the names view read it last.
    void tickCurrentList(bool ticked);
    // The double-clicked cell's domain: checked (status 0 or 1), put on the registration list
    // (2) or taken off it (4).
    void checkCell(const QString& statusColumn, qint64 status, qint64 id, const QString& item);

    // What the running generation keeps: the names of the list it fills, read once when it
    // starts, so that the test for a name the list holds costs no query per candidate (nothing
    // else writes to the list meanwhile: the long-operation guard keeps every other operation
    // out), its write slices, and counts of what it did not store.
    struct Generation {
        int listId = 0;
        std::optional<NameSet> names;                 // as the database's TRIM leaves them; none if unread
        std::optional<NameFingerprints> fingerprints; // of names made from the keyword
        // names that cannot be domain name labels, each counted once
        std::unordered_set<NameFingerprints::Fingerprint, NameFingerprints::Hash> refused;
        GenerationCounts counts;
        std::uint64_t lostWrites = 0; // the database's count of lost writes when last looked at
        bool stopped = false;         // the user chose to stop after a failed insert
        std::optional<WriteSlices> slices;
    };
    std::optional<Generation> generation_;

    EngineWindow& window_;
    // A batch check is running: a failed request offers to stop it.
    bool batchCheckRunning_ = false;
    std::chrono::milliseconds availabilityTimeout_ = std::chrono::seconds(30);
    WriteSliceLimits writeSliceLimits_;
    // The rows the names view read last and what they were read for: shown again, in the same
    // order or reversed, while the file holds the same names.
    struct ShownNames {
        int list = 0;
        bool selectedOnly = false;
        QString column; // "cDomainName" for the name order
        bool descending = false;
        std::shared_ptr<const std::vector<std::int64_t>> ids;
        std::int64_t listRows = 0;
        std::int64_t listSpan = 0;
        Database::FileVersion version; // of the file they were read from; data -1 when not to be shown again
    };
    ShownNames shownNames_;
    // Runs writes that leave the names view's rows where they are: settings, and, when the view is
    // in the name order, status codes and the registration list. Rows read before them are shown
    // again after them, unless the file changed otherwise meanwhile.
    void keepShownNames(bool writesStatuses, const std::function<void()>& writes);
};
