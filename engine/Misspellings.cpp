// The four misspelling rules, run on the keyword as the list save left it.
//
// Each candidate is made in its cleaned form, from the parts that the keyword's characters give
// (DomainLabel::CleanedText), as pieces that are put together only when the name is stored, so
// that its cost is that of the cleaned keyword, not of the raw one, and a candidate refused for
// its length costs no more than one that is short. A position whose character cleaning removes
// gives only the keyword again, which the list holds or has refused already: it makes no
// candidate.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "core/RecordSet.h"
#include "engine/DomainLabel.h"
#include "engine/EngineWindow.h"
#include "platform/EventLoop.h"

#include <QHash>

using DomainLabel::CleanedText;
constexpr auto KeywordPart = CandidateName::KeywordPart;

void DomainNameEngine::GenerateDomainNamesMisspellings() {
    using Option = EngineWindow::Option;
    // A rule ends at the first yield after a stop; the rules after it do not run.
    if (window_.IsTicked(Option::MisSPMissing) && !generationStopped())
        MisSPMissing();
    raiseProgress(1);
    if (window_.IsTicked(Option::MisSPDouble) && !generationStopped())
        MisSPDouble();
    raiseProgress(1);
    if (window_.IsTicked(Option::MisSPReverse) && !generationStopped())
        MisSPReverse();
    raiseProgress(1);
    if (window_.IsTicked(Option::MisSPKeyboard) && !generationStopped())
        MisSPAdjacent();
}

bool DomainNameEngine::addMisspelling(const CandidateName& candidate) {
    addCandidate(candidate);
    return platform::YieldToEventLoop();
}

void DomainNameEngine::MisSPMissing() {
    const CleanedText k(window_.KeywordText());
    for (qsizetype i = 0; i < k.size(); ++i) {
        if (k.Part(i).isEmpty())
            continue;
        if (!addMisspelling(CandidateName({KeywordPart(k, 0, i), KeywordPart(k, i + 1, k.size())})))
            return;
    }
}

void DomainNameEngine::MisSPDouble() {
    const CleanedText k(window_.KeywordText());
    for (qsizetype i = 0; i < k.size(); ++i) {
        if (k.Part(i).isEmpty())
            continue;
        if (!addMisspelling(
                CandidateName({KeywordPart(k, 0, i + 1), k.Part(i), KeywordPart(k, i + 1, k.size())})))
            return;
    }
}

void DomainNameEngine::MisSPReverse() {
    const CleanedText k(window_.KeywordText());
    for (qsizetype i = 0; i + 1 < k.size(); ++i) {
        if (k.Part(i).isEmpty() || k.Part(i + 1).isEmpty())
            continue;
        if (!addMisspelling(CandidateName(
                {KeywordPart(k, 0, i), k.Part(i + 1), k.Part(i), KeywordPart(k, i + 2, k.size())})))
            return;
    }
}

void DomainNameEngine::MisSPAdjacent() {
    // The neighbour keys of each letter: the first row of that letter, as a look-up of the letter
    // alone finds it. Letter case counts; a row whose cLetter is not one character matches none.
    const auto rows = App::instance().SPTSelect(
        QStringLiteral("SELECT cLetter, cAdjacent FROM tKeyboardAdjacent ORDER BY ID"));
    if (!rows)
        return;
    QHash<char16_t, QString> neighbours;
    for (rows->MoveFirst(); !rows->AtEnd(); rows->MoveNext()) {
        const QString letter = rows->Text(1);
        if (letter.size() == 1 && !neighbours.contains(letter[0].unicode()))
            neighbours.insert(letter[0].unicode(), rows->Text(2));
    }
    const QString keyword = window_.KeywordText();
    const CleanedText k(keyword);
    for (qsizetype i = 0; i < k.size(); ++i) {
        const auto found = neighbours.constFind(keyword[i].unicode());
        if (found == neighbours.cend())
            continue;
        for (const QChar neighbour : *found) {
            const QString replaced = DomainLabel::Clean(QString(neighbour));
            if (!addMisspelling(
                    CandidateName({KeywordPart(k, 0, i), replaced, KeywordPart(k, i + 1, k.size())})))
                return;
        }
        if (!platform::YieldToEventLoop())
            return;
    }
}
