// The four misspelling rules, run on the keyword as the list save left it.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "core/WriteSlices.h"
#include "engine/EngineWindow.h"
#include "platform/EventLoop.h"

void DomainNameEngine::GenerateDomainNamesMisspellings() {
    using Option = EngineWindow::Option;
    const WriteSlices slices;
    if (window_.IsTicked(Option::MisSPMissing))
        MisSPMissing();
    raiseProgress(1);
    if (window_.IsTicked(Option::MisSPDouble))
        MisSPDouble();
    raiseProgress(1);
    if (window_.IsTicked(Option::MisSPReverse))
        MisSPReverse();
    raiseProgress(1);
    if (window_.IsTicked(Option::MisSPKeyboard))
        MisSPAdjacent();
}

void DomainNameEngine::MisSPMissing() {
    const QString k = window_.KeywordText();
    for (qsizetype i = 0; i < k.size(); ++i) {
        LocalDomainNameAdd(k.left(i) + k.mid(i + 1), QString());
        platform::YieldToEventLoop();
    }
}

void DomainNameEngine::MisSPDouble() {
    const QString k = window_.KeywordText();
    for (qsizetype i = 0; i < k.size(); ++i) {
        LocalDomainNameAdd(k.left(i + 1) + k[i] + k.mid(i + 1), QString());
        platform::YieldToEventLoop();
    }
}

void DomainNameEngine::MisSPReverse() {
    const QString k = window_.KeywordText();
    for (qsizetype i = 0; i + 1 < k.size(); ++i) {
        LocalDomainNameAdd(k.left(i) + k[i + 1] + k[i] + k.mid(i + 2), QString());
        platform::YieldToEventLoop();
    }
}

void DomainNameEngine::MisSPAdjacent() {
    const QString k = window_.KeywordText();
    for (qsizetype i = 0; i < k.size(); ++i) {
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
