// "Import Keyword Lists": one new domain list per pasted line.
#include "engine/DomainNameEngine.h"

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
constexpr int maximumListsPerFileImport = 51;
} // namespace

void DomainNameEngine::ImportLists2() {
    if (platform::LongOperation::IsRunning())
        return;
    const platform::LongOperation operation(QStringLiteral("importing the keyword lists"));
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
        if (created >= frmImportLists2::maximumLists || !platform::YieldToEventLoop())
            break;
    }
    LoadDomainsLists();
}

void DomainNameEngine::ImportLists() {
    if (platform::LongOperation::IsRunning())
        return;
    const platform::LongOperation operation(QStringLiteral("importing the keyword lists"));
    frmImportLists dialog;
    platform::RunModal(dialog);
    if (dialog.cImportFile.isEmpty())
        return;
    QFile file;
    if (!platform::OpenRegularFileToRead(file, dialog.cImportFile, QIODevice::Text))
        return;
    QTextStream lines(&file);
    int created = 0;
    while (!lines.atEnd() && created < maximumListsPerFileImport) {
        window_.SetDomainListID(-1);
        if (SaveDomainListName(lines.readLine(), true))
            ++created;
        if (!platform::YieldToEventLoop())
            break;
    }
    LoadDomainsLists();
}
