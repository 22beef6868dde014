// "Generate": the keyword, its add-on combinations and its misspellings as candidate names.
#include "engine/DomainNameEngine.h"

#include "core/AddOnWordStore.h"
#include "core/App.h"
#include "core/StopQuestions.h"
#include "engine/DomainLabel.h"
#include "engine/EngineWindow.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/LongOperation.h"

#include <cmath>

namespace {

const QString kInsertName = QStringLiteral(
    "INSERT INTO tDomainNames (DomainListID, cDomainName, cDomainNameWithSpaces) VALUES (?, ?, ?)");

} // namespace

void DomainNameEngine::GenerateDomainNames() {
    // A second generation started from the window while one yields does not run inside it.
    const auto operation = platform::LongOperation::Start(GeneratingStopQuestion());
    if (!operation)
        return;
    if (window_.KeywordText().isEmpty()) {
        platform::Alert(
            QStringLiteral("Please enter a Domain List Name before clicking the 'Generate' button."));
        return;
    }
    if (!SaveDomainListName(window_.KeywordText(), false)) {
        platform::Alert(QStringLiteral("Problem saving this Domain List Name."));
        return;
    }
    window_.SetProgress(1);
    beginGeneration();
    const QString keyword = window_.KeywordText();
    generation_->counts.keywordFaults = DomainLabel::FaultsOf(DomainLabel::Clean(keyword));
    LocalDomainNameAdd(keyword, keyword);
    if (window_.IsTicked(EngineWindow::Option::GenAddOns) && !generationStopped())
        GenerateDomainNamesAddOns();
    if (window_.IsTicked(EngineWindow::Option::GenMisspellings) && !generationStopped())
        GenerateDomainNamesMisspellings();
    const QString report = endGeneration();
    window_.SetProgress(100);
    LoadDomainNames();
    window_.SetProgress(0);
    window_.SetDomainListAdd(false);
    if (!report.isEmpty())
        platform::Alert(report);
}

void DomainNameEngine::GenerateDomainNamesAddOns() {
    const AddOnWordStore store(App::instance());
    const std::optional<int> category = store.FindCategory(window_.GenCategoryText().trimmed());
    if (!category || *category == 0) {
        platform::Alert(QStringLiteral("No add on categories found to generate domain names."));
        return;
    }
    GenerateDomainNamesProcess(store.Words(*category));
}

void DomainNameEngine::GenerateDomainNamesProcess(const std::shared_ptr<RecordSet>& words) {
    if (!words)
        return;
    const QString keyword = window_.KeywordText();
    const QString cleanedKeyword = DomainLabel::Clean(keyword);
    const CandidateName::Piece k(cleanedKeyword, 0);
    const int step = static_cast<int>(std::lround(words->RecordCount() / 33.0));
    if (generation_ && generation_->names)
        generation_->names->reserve(generation_->names->size() + 4 * words->RecordCount());
    const int wordField = words->FieldPosition(QStringLiteral("cWord"));
    const int prefixField = words->FieldPosition(QStringLiteral("lPrefix"));
    const int suffixField = words->FieldPosition(QStringLiteral("lSuffix"));
    for (words->MoveFirst(); !words->AtEnd(); words->MoveNext()) {
        raiseProgress(step);
        const QString word = words->Text(wordField);
        const QString w = DomainLabel::Clean(word);
        if (words->Boolean(prefixField)) {
            addCandidate(CandidateName({w, k}, {word, u" ", keyword}));
            if (window_.IsTicked(EngineWindow::Option::Hyphens))
                addCandidate(CandidateName({w, u"-", k}));
        }
        if (words->Boolean(suffixField)) {
            addCandidate(CandidateName({k, w}, {keyword, u" ", word}));
            if (window_.IsTicked(EngineWindow::Option::Hyphens))
                addCandidate(CandidateName({k, u"-", w}));
        }
        if (!platform::YieldToEventLoop())
            break;
    }
}

void DomainNameEngine::LocalDomainNameAdd(const QString& name, const QString& keywordForm) {
    const QString cleaned = DomainLabel::Clean(name);
    addCandidate(CandidateName({cleaned}, {keywordForm}));
}

void DomainNameEngine::addCandidate(const CandidateName& candidate) {
    if (generationStopped())
        return;
    if (!countLabel(candidate))
        return;
    const QString cleaned = candidate.Name();
    // During a generation the name joins the list's names at once and leaves them again when the
    // insert fails, so that it is looked up only once.
    NameSet* held = generationNames();
    if (held) {
        if (!held->insert(cleaned))
            return;
    } else if (LocalDomainNameExists(cleaned)) {
        return;
    }
    const QVariantList row{window_.DomainListID(), cleaned, candidate.KeywordForm()};
    if (!generation_) {
        App::instance().SPTExecute(kInsertName, row);
        return;
    }
    const SqlStatus status = App::instance().SPTRun(kInsertName, row);
    if (!status.ok()) {
        if (held)
            held->remove(cleaned);
        reportFailedInsert(status.message);
    }
    generation_->writes->Wrote();
}

// A cleaned name that cannot be a domain name label is never stored: one that cleaning emptied,
// one that begins or ends with "-", or one longer than a label may be. Each such name but the
// empty one is counted once, by its fingerprint, so that a long one is never put together.
bool DomainNameEngine::countLabel(const CandidateName& candidate) {
    const DomainLabel::Faults faults = candidate.Faults();
    if (!generation_)
        return !faults;
    GenerationCounts& counts = generation_->counts;
    if (!faults) {
        ++counts.domainLabels;
        return true;
    }
    if (!faults.testFlag(DomainLabel::Fault::Empty) &&
        generation_->refused.insert(generation_->fingerprints->Of(candidate)).second)
        counts.CountRefused(faults);
    return false;
}

// The same failure (a full disk) may come for every candidate that follows: each message offers
// to stop, and after "Stop" the list keeps what was stored and nothing more is asked.
void DomainNameEngine::reportFailedInsert(const QString& message) {
    OfferToStop(message, GeneratingStopQuestion());
}

qsizetype DomainNameEngine::rereadHeldNames() {
    Generation& generation = *generation_;
    if (!generation.names)
        return 0; // each candidate asks the file
    const qsizetype held = generation.names->size();
    readHeldNames();
    return generation.names ? held - generation.names->size() : 0;
}

NameSet* DomainNameEngine::generationNames() {
    if (generation_ && generation_->names && generation_->listId == window_.DomainListID())
        return &*generation_->names;
    return nullptr;
}

void DomainNameEngine::beginGeneration() {
    generation_.emplace();
    generation_->listId = window_.DomainListID();
    generation_->fingerprints.emplace(DomainLabel::Clean(window_.KeywordText()));
    readHeldNames();
    generation_->writes.emplace(App::instance(), writeSliceLimits_, [this] { return rereadHeldNames(); });
}

QString DomainNameEngine::endGeneration() {
    generation_->counts.lost = static_cast<int>(generation_->writes->End());
    const QString report = generation_->counts.Report();
    generation_.reset();
    return report;
}

void DomainNameEngine::readHeldNames() {
    generation_->names.reset();
    const auto names = App::instance().SPTSelect(
        QStringLiteral("SELECT TRIM(cDomainName) FROM tDomainNames WHERE DomainListID = ?"),
        {generation_->listId});
    if (!names)
        return; // the test falls back to one query per candidate
    NameSet& held = generation_->names.emplace();
    held.reserve(names->RecordCount());
    for (; !names->AtEnd(); names->MoveNext())
        held.insert(names->Text(1));
}

bool DomainNameEngine::LocalDomainNameExists(const QString& name) {
    if (const NameSet* held = generationNames())
        return held->contains(name);
    const auto found = App::instance().SPTSelect(
        QStringLiteral(
            "SELECT ID FROM tDomainNames WHERE DomainListID = ? AND TRIM(cDomainName) = ? LIMIT 1"),
        {window_.DomainListID(), name});
    return found && found->RecordCount() > 0;
}

void DomainNameEngine::raiseProgress(int step) {
    window_.SetProgress(window_.Progress() + step);
}

// Members of a regional-word feature that nothing calls any more; tRegionalWords is dropped by
// the version-2 upgrade, so the query fails and shows the database's message.
void DomainNameEngine::GenerateDomainNamesRegional() {
    GenerateDomainNamesProcess(App::instance().SPTSelect(
        QStringLiteral("SELECT cWord, 1 AS lPrefix, 1 AS lSuffix FROM tRegionalWords WHERE lInactive=0")));
}

void DomainNameEngine::AddRegionalWord(const QString& /*word*/) {
    platform::Alert(QStringLiteral("This method has been depricated: AddRegionalWord"));
}

void DomainNameEngine::LoadRegionalWords() {
    platform::Alert(QStringLiteral("This method has been depricated."));
}
