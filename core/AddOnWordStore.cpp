#include "core/AddOnWordStore.h"

#include "core/App.h"
#include "core/RecordSet.h"
#include "core/SortSettings.h"
#include "core/TextMatch.h"
#include "core/Ticks.h"

namespace {

// The stored columns of the word list's fields, in the list's order: ID, then these.
QString fieldColumn(AddOnWordStore::Field field) {
    // Indexed by the enum's value, so keep the order of Field: Ending is 2 and gives lSuffix. As a
    // local static it is built on first use, in time for wordListSort's own initialisation.
    static const QString columns[] = {QStringLiteral("cWord"), QStringLiteral("lPrefix"),
                                      QStringLiteral("lSuffix")};
    return columns[static_cast<int>(field)];
}

enum CategoryField { categoryId = 1, categoryName };
// Columns count from 1, and this order must match what WordList selects: ID first, then
// wordListSort's columns.
enum WordListField { wordId = 1, wordText, wordBeginning, wordEnding };

const SortSettings kWordListSort{QStringLiteral("AddOn.Order"),
                                 QStringLiteral("AddOn.Direction"),
                                 {fieldColumn(AddOnWordStore::Field::Word),
                                  fieldColumn(AddOnWordStore::Field::Beginning),
                                  fieldColumn(AddOnWordStore::Field::Ending)}};

// FindCategory and DeleteCategory share this condition, so a delete removes the same names that a
// look-up finds. Each use takes one bound value.
QString categoryNameMatches() {
    return TextMatch::Condition(QStringLiteral("TRIM(cName)"));
}

// Stored names are compared trimmed, and so is the name asked for: a name shown with a blank at
// an end (stored so by an older version) is found under the name it shows.
QString askedName(const QString& name) {
    return name.trimmed();
}

} // namespace

AddOnCategoryRow::AddOnCategoryRow(const RecordSet& record)
    : id(static_cast<int>(record.Integer(categoryId))), name(record.Text(categoryName)) {}

AddOnWordListRow::AddOnWordListRow(const RecordSet& record)
    : id(record.Text(wordId)), word(record.Text(wordText)),
      beginning(static_cast<int>(record.Integer(wordBeginning))),
      ending(static_cast<int>(record.Integer(wordEnding))) {}

AddOnWordStore::AddOnWordStore(App& app) : app_(app) {}

std::shared_ptr<RecordSet> AddOnWordStore::Categories() const {
    return app_.SPTSelect(QStringLiteral("SELECT CategoryID, cName FROM tCategories ORDER BY cName"));
}

// Several stored names can match once trimmed, so the ID order decides: with matches 3 and 7 the
// result is 3. 0 can mean no match because IDs start at 1.
std::optional<int> AddOnWordStore::FindCategory(const QString& name) const {
    const auto found =
        app_.SPTSelect(QStringLiteral("SELECT CategoryID FROM tCategories WHERE %1 ORDER BY CategoryID")
                           .arg(categoryNameMatches()),
                       {askedName(name)});
    if (!found)
        return std::nullopt;
    if (found->RecordCount() == 0)
        return 0;
    found->MoveFirst();
    return static_cast<int>(found->Integer(1));
}

std::optional<bool> AddOnWordStore::HasCategory(int categoryId) const {
    const auto found = app_.SPTSelect(
        QStringLiteral("SELECT CategoryID FROM tCategories WHERE CategoryID = ?"), {categoryId});
    if (!found)
        return std::nullopt;
    return found->RecordCount() > 0;
}

// Stores the name as given and does not check for a duplicate, so call FindCategory first.
bool AddOnWordStore::AddCategory(const QString& name) const {
    return app_.SPTExecute(QStringLiteral("INSERT INTO tCategories (cName) VALUES (?)"), {name});
}

// One call, so one transaction: the words and their category go together or not at all.
bool AddOnWordStore::DeleteCategory(const QString& name) const {
    const QString matches = categoryNameMatches();
    // The words go first, because the subquery finds their categories only while those rows still
    // exist. The condition fills both %1 marks, which is why the name is bound twice.
    return app_.SPTExecute(QStringLiteral("DELETE FROM tAddOnWords WHERE CategoryID IN "
                                          "(SELECT CategoryID FROM tCategories WHERE %1); "
                                          "DELETE FROM tCategories WHERE %1")
                               .arg(matches),
                           {askedName(name), askedName(name)});
}

std::shared_ptr<RecordSet> AddOnWordStore::Words(int categoryId) const {
    return app_.SPTSelect(
        QStringLiteral("SELECT cWord, lPrefix, lSuffix FROM tAddOnWords WHERE CategoryID = ?"), {categoryId});
}

std::shared_ptr<RecordSet> AddOnWordStore::WordList(int categoryId) const {
    const QString fields = QStringLiteral("ID, ") + kWordListSort.columns.join(QStringLiteral(", "));
    return app_.SPTSelect(QStringLiteral("SELECT ") + fields +
                              QStringLiteral(" FROM tAddOnWords WHERE CategoryID = ?") +
                              kWordListSort.OrderBy(app_, fieldColumn(Field::Word)),
                          {categoryId});
}

bool AddOnWordStore::SortWordList(Field field) const {
    return kWordListSort.Store(app_, fieldColumn(field), fieldColumn(Field::Word));
}

bool AddOnWordStore::TickWord(qint64 wordId, Field tick, bool ticked) const {
    // Word maps to cWord, so without this check the tick would be aimed at the word's text.
    if (tick == Field::Word)
        return false;
    return Ticks::SetOne(app_, QStringLiteral("tAddOnWords"), fieldColumn(tick), wordId, ticked);
}

bool AddOnWordStore::TickAllWords(int categoryId, bool ticked) const {
    return Ticks::SetAll(app_, QStringLiteral("tAddOnWords"),
                         {fieldColumn(Field::Beginning), fieldColumn(Field::Ending)}, ticked,
                         QStringLiteral("CategoryID"), categoryId);
}

// The word is compared as given, not trimmed like a category name. The same word under another
// category does not count.
std::optional<bool> AddOnWordStore::HasWord(int categoryId, const QString& word) const {
    const auto found =
        app_.SPTSelect(QStringLiteral("SELECT cWord FROM tAddOnWords WHERE CategoryID = ? AND %1")
                           .arg(TextMatch::Condition(QStringLiteral("cWord"))),
                       {categoryId, word});
    if (!found)
        return std::nullopt;
    return found->RecordCount() > 0;
}

// The category row itself feeds the INSERT: for an unknown ID the SELECT yields no row and nothing
// is stored, which SQL does not count as an error.
bool AddOnWordStore::AddWord(int categoryId, const QString& word, bool prefix, bool suffix) const {
    return app_.SPTExecute(
        QStringLiteral("INSERT INTO tAddOnWords (cWord, lPrefix, lSuffix, lInactive, CategoryID) "
                       "SELECT ?, ?, ?, 0, CategoryID FROM tCategories WHERE CategoryID = ?"),
        {word, prefix ? 1 : 0, suffix ? 1 : 0, categoryId});
}

// Unlike AddWord, this leaves lInactive to the column's default and does not check the category,
// so pass an ID that exists.
bool AddOnWordStore::AddDownloadedWord(int categoryId, const QString& word, bool prefix, bool suffix) const {
    return app_.SPTExecute(
        QStringLiteral("INSERT INTO tAddOnWords (cWord, lPrefix, lSuffix, CategoryID) VALUES (?, ?, ?, ?)"),
        {word, prefix ? 1 : 0, suffix ? 1 : 0, categoryId});
}

bool AddOnWordStore::DeleteWord(qint64 wordId) const {
    return app_.SPTExecute(QStringLiteral("DELETE FROM tAddOnWords WHERE ID = ?"), {wordId});
}
