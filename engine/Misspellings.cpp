// The four misspelling rules, run on the keyword as the list save left it. A rule none of whose
// candidates could be a domain name label is not run: leaving a letter out, or putting in place of
// one a neighbour that cleaning removes, shortens the name by one; the others keep its length.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "engine/EngineWindow.h"
#include "platform/EventLoop.h"

void DomainNameEngine::GenerateDomainNamesMisspellings() {
    using Option = EngineWindow::Option;
    if (window_.IsTicked(Option::MisSPMissing) && mayGiveLabels(1))
        MisSPMissing();
    raiseProgress(1);
    if (window_.IsTicked(Option::MisSPDouble) && mayGiveLabels(0))
        MisSPDouble();
    raiseProgress(1);
    if (window_.IsTicked(Option::MisSPReverse) && mayGiveLabels(0))
        MisSPReverse();
    raiseProgress(1);
    if (window_.IsTicked(Option::MisSPKeyboard) && mayGiveLabels(1))
        MisSPAdjacent();
}

void DomainNameEngine::MisSPMissing() {
    const QString k = window_.KeywordText();
    for (qsizetype i = 0; i < k.size() && !generationStopped(); ++i) {
        LocalDomainNameAdd(k.left(i) + k.mid(i + 1), QString());
        platform::YieldToEventLoop();
    }
}

void DomainNameEngine::MisSPDouble() {
    const QString k = window_.KeywordText();
    for (qsizetype i = 0; i < k.size() && !generationStopped(); ++i) {
        LocalDomainNameAdd(k.left(i + 1) + k[i] + k.mid(i + 1), QString());
        platform::YieldToEventLoop();
    }
}

void DomainNameEngine::MisSPReverse() {
    const QString k = window_.KeywordText();
    for (qsizetype i = 0; i + 1 < k.size() && !generationStopped(); ++i) {
        LocalDomainNameAdd(k.left(i) + k[i + 1] + k[i] + k.mid(i + 2), QString());
        platform::YieldToEventLoop();
    }
}

void DomainNameEngine::MisSPAdjacent() {
    const QString k = window_.KeywordText();
    for (qsizetype i = 0; i < k.size() && !generationStopped(); ++i) {
        const auto row = App::instance().SPTSelect(
            QStringLiteral("SELECT * FROM tKeyboardAdjacent WHERE cLetter = ?"), {QString(k[i])});
        if (row && row->RecordCount() > 0) {
            for (const QChar neighbour : row->Text(QStringLiteral("cAdjacent"))) {
                LocalDomainNameAdd(k.left(i) + neighbour + k.mid(i + 1), QString());
                platform::YieldToEventLoop();
            }
        }
        platform::YieldToEventLoop();
    }
}
