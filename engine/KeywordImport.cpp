// "Import Keyword Lists": one new domain list per pasted line.
#include "engine/DomainNameEngine.h"

#include "core/StopQuestions.h"
#include "engine/EngineWindow.h"
#include "engine/frmImportLists.h"
#include "engine/frmImportLists2.h"
#include "platform/EventLoop.h"
#include "platform/LongOperation.h"
#include "platform/RegularFile.h"
#include "platform/widgets/ToolkitDialogs.h"

#include <QFile>
#include <QTextStream>

namespace {
constexpr int kMaximumListsPerFileImport = 51;
} // namespace

void DomainNameEngine::ImportLists2() {
    const auto operation = platform::LongOperation::Start(ImportingKeywordListsStopQuestion());
    if (!operation)
        return;
    frmImportLists2 dialog;
    platform::RunModal(dialog);
    if (dialog.cKeywordList.isEmpty())
        return;

    QString text = dialog.cKeywordList;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    int created = 0;
    for (const QString& line : text.split(u'\n')) {
        window_.SetDomainListID(-1);
        if (SaveDomainListName(line, true))
            ++created;
        if (created >= frmImportLists2::kMaximumLists || !platform::YieldToEventLoop())
            break;
    }
    LoadDomainsLists();
}

void DomainNameEngine::ImportLists() {
    const auto operation = platform::LongOperation::Start(ImportingKeywordListsStopQuestion());
    if (!operation)
        return;
    frmImportLists dialog;
    platform::RunModal(dialog);
    if (dialog.cImportFile.isEmpty())
        return;
    QFile file;
    if (!platform::OpenRegularFileToRead(file, dialog.cImportFile, QIODevice::Text))
        return;
    QTextStream lines(&file);
    int created = 0;
    while (!lines.atEnd() && created < kMaximumListsPerFileImport) {
        window_.SetDomainListID(-1);
        if (SaveDomainListName(lines.readLine(), true))
            ++created;
        if (!platform::YieldToEventLoop())
            break;
    }
    LoadDomainsLists();
}
