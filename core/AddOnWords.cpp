// The download of the publisher's add-on words.
#include "core/App.h"

#include "core/LeadingNumber.h"
#include "core/TextMatch.h"
#include "platform/EventLoop.h"
#include "platform/HttpClient.h"
#include "platform/LongOperation.h"

#include <QUrl>

namespace {

constexpr int openingTagLength = 21; // "<selectAllAddonWords>"
constexpr int maximumRecords = 10000;
// Room for 10,000 records of a word, a category and two flags, several hundred bytes each.
constexpr qint64 answerLimit = 4 * 1024 * 1024;

int flag01(const QString& field) {
    return LeadingInteger(field) != 0 ? 1 : 0;
}

} // namespace

// True means that the service sent a word list, not that words were stored: InsertAddOnPair's
// result is ignored, so one skipped record does not stop the rest.
bool App::DownloadAddOnWords(std::chrono::milliseconds timeout) {
    const platform::LongOperation operation;
    platform::HttpClient http;
    http.SetFormData({{QStringLiteral("cAction"), QStringLiteral("selectAllAddonWords")}});
    http.SetAnswerLimit(answerLimit);
    const QString answer = http.Post(QUrl(cBaseURL), timeout);

    // An answer shorter than the opening tag leaves this empty, so the search for the closing tag
    // fails and the download returns false.
    const QString rest = answer.mid(openingTagLength);
    const qsizetype closingTag =
        rest.indexOf(QLatin1String("</selectAllAddonWords>"), 0, Qt::CaseInsensitive);
    if (closingTag < 0)
        return false; // no answer, or not the service's
    const QString payload = rest.left(closingTag);
    if (payload.compare(QLatin1String("Not Recognized"), Qt::CaseInsensitive) == 0)
        return false;
    if (payload.isEmpty())
        return true; // a list without words

    // Empty parts are kept because an empty record ends the list: a separator after the last
    // record leaves an empty part, and the loop stops there.
    const QStringList records = payload.split(QLatin1String("<br>"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    for (qsizetype n = 0; n < records.size() && n < maximumRecords; ++n) {
        if (records[n].isEmpty())
            break;
        InsertAddOnPair(records[n]);
        platform::YieldToEventLoop();
    }
    return true;
}

// A record holds word, category, beginning flag and ending flag: shop|Business|0|1 files shop
// under Business with lPrefix 0 and lSuffix 1. False covers a skipped record as well as a failed
// one.
bool App::InsertAddOnPair(const QString& record) {
    const QStringList fields = record.trimmed().split(u'|');
    // Counts from 1 and gives an empty string past the end, so a record of two fields has empty
    // flags instead of an index out of range.
    auto field = [&fields](int n) { return n <= fields.size() ? fields[n - 1] : QString(); };
    const QString word = CleanString(field(1), QStringLiteral("ANS"));
    const QString category = CleanString(field(2), QStringLiteral("ANS"));
    // Tested before the category is looked up, so a record without a word cannot add a category.
    if (word.isEmpty() || category.isEmpty())
        return false;
    const int categoryId = InsertAddOnCategory(category);
    if (categoryId < 1)
        return false;

    const auto existing =
        SPTSelect(QStringLiteral("SELECT cWord FROM tAddOnWords WHERE CategoryID = ? AND %1")
                      .arg(TextMatch::Condition(QStringLiteral("cWord"))),
                  {categoryId, TextMatch::Pattern(word)});
    if (existing && existing->RecordCount() > 0)
        return false;
    return SPTExecute(
        QStringLiteral("INSERT INTO tAddOnWords (cWord, lPrefix, lSuffix, CategoryID) VALUES (?, ?, ?, ?)"),
        {word, flag01(field(3)), flag01(field(4)), categoryId});
}

// Returns the ID of the matching category, added if need be, or -1 on failure or an empty name.
// SPTExecute reports only success, so the same query runs again to learn the new ID.
int App::InsertAddOnCategory(const QString& name) {
    // Blanks around a downloaded name are dropped, or every start would add the category again:
    // the stored names are compared trimmed.
    const QString cleaned = CleanString(name, QStringLiteral("ANS")).trimmed();
    if (cleaned.isEmpty())
        return -1;
    const QString query = QStringLiteral("SELECT CategoryID FROM tCategories WHERE %1 ORDER BY CategoryID")
                              .arg(TextMatch::Condition(QStringLiteral("TRIM(cName)")));
    auto found = SPTSelect(query, {TextMatch::Pattern(cleaned)});
    if (!found)
        return -1;
    if (found->RecordCount() > 0)
        return static_cast<int>(found->Integer(1));
    if (!SPTExecute(QStringLiteral("INSERT INTO tCategories (cName) VALUES (?)"), {cleaned}))
        return -1;
    found = SPTSelect(query, {TextMatch::Pattern(cleaned)});
    return found && found->RecordCount() > 0 ? static_cast<int>(found->Integer(1)) : -1;
}
