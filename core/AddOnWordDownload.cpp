// The download of the publisher's add-on words.
#include "core/App.h"

#include "core/AddOnWordStore.h"
#include "core/LeadingNumber.h"
#include "core/StopQuestions.h"
#include "platform/EventLoop.h"
#include "platform/HttpClient.h"
#include "platform/LongOperation.h"

#include <QUrl>

namespace {

constexpr int kOpeningTagLength = 21; // "<selectAllAddonWords>"
constexpr int kMaximumRecords = 10000;
// Room for 10,000 records of a word, a category and two flags, several hundred bytes each.
constexpr qint64 kAnswerLimit = 4 * 1024 * 1024;

bool flag01(const QString& field) {
    return LeadingInteger(field) != 0;
}

} // namespace

bool App::DownloadAddOnWords(std::chrono::milliseconds timeout) {
    const platform::LongOperation operation(DownloadingAddOnWordsStopQuestion());
    platform::HttpClient http;
    http.SetFormData({{QStringLiteral("cAction"), QStringLiteral("selectAllAddonWords")}});
    http.SetAnswerLimit(kAnswerLimit);
    const QString answer = http.Post(QUrl(cBaseURL), timeout);

    const QString rest = answer.mid(kOpeningTagLength);
    const qsizetype closingTag =
        rest.indexOf(QLatin1String("</selectAllAddonWords>"), 0, Qt::CaseInsensitive);
    if (closingTag < 0)
        return false; // no answer, or not the service's
    const QString payload = rest.left(closingTag);
    if (payload.compare(QLatin1String("Not Recognized"), Qt::CaseInsensitive) == 0)
        return false;
    if (payload.isEmpty())
        return true; // a list without words

    const QStringList records = payload.split(QLatin1String("<br>"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    for (qsizetype n = 0; n < records.size() && n < kMaximumRecords; ++n) {
        if (records[n].isEmpty())
            break;
        InsertAddOnPair(records[n]);
        if (!platform::YieldToEventLoop())
            break; // stopped: the words stored so far stay
    }
    return true;
}

bool App::InsertAddOnPair(const QString& record) {
    const QStringList fields = record.trimmed().split(u'|');
    auto field = [&fields](int n) { return n <= fields.size() ? fields[n - 1] : QString(); };
    const QString word = CleanString(field(1), QStringLiteral("ANS"));
    const QString category = CleanString(field(2), QStringLiteral("ANS"));
    if (word.isEmpty() || category.isEmpty())
        return false;
    const int categoryId = InsertAddOnCategory(category);
    if (categoryId < 1)
        return false;

    const AddOnWordStore store(*this);
    if (store.HasWord(categoryId, word).value_or(false))
        return false;
    return store.AddDownloadedWord(categoryId, word, flag01(field(3)), flag01(field(4)));
}

int App::InsertAddOnCategory(const QString& name) {
    // Blanks around a downloaded name are dropped, or every start would add the category again:
    // the stored names are compared trimmed.
    const QString cleaned = CleanName(name);
    if (cleaned.isEmpty())
        return -1;
    const AddOnWordStore store(*this);
    std::optional<int> found = store.FindCategory(cleaned);
    if (!found)
        return -1;
    if (*found > 0)
        return *found;
    if (!store.AddCategory(cleaned))
        return -1;
    found = store.FindCategory(cleaned);
    return found && *found > 0 ? *found : -1;
}
