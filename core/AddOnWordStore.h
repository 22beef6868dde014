#pragma once

#include <memory>
#include <optional>
#include <QString>

class App;
class RecordSet;

// A category, read from the current row of Categories' records.
struct AddOnCategoryRow {
    explicit AddOnCategoryRow(const RecordSet& record);

    int id;
    QString name;
};

// A word of the word list, read from the current row of WordList's records.
struct AddOnWordListRow {
    explicit AddOnWordListRow(const RecordSet& record);

    QString id; // as the row's item data keeps it
    QString word;
    int beginning; // the stored ticks: used at the beginning of a name, at its end
    int ending;
};

// The add-on categories (tCategories) and their words (tAddOnWords): the one owner of their
// statements, the word list's order and its ticks. A category is found by name with the
// program's one text rule (TextMatch), its stored name and the name asked for both trimmed.
// Category IDs start at 1.
class AddOnWordStore {
public:
    // The fields of a word in the word list's column order.
    enum class Field { Word, Beginning, Ending };

    explicit AddOnWordStore(App& app);

    // Every category (AddOnCategoryRow), in name order.
    std::shared_ptr<RecordSet> Categories() const;
    // The lowest ID of a category of that name; 0 when there is none, nothing when the database
    // could not be asked.
    std::optional<int> FindCategory(const QString& name) const;
    // Whether a category of that ID exists; nothing when the database could not be asked.
    std::optional<bool> HasCategory(int categoryId) const;
    bool AddCategory(const QString& name) const;
    // Removes every category of that name and the words filed under it, all or nothing.
    bool DeleteCategory(const QString& name) const;

    // The words of a category for generation: cWord, lPrefix, lSuffix.
    std::shared_ptr<RecordSet> Words(int categoryId) const;
    // The words of a category for the word list (AddOnWordListRow), in the stored order.
    std::shared_ptr<RecordSet> WordList(int categoryId) const;
    // A header click: the list is sorted by that field, the same field again flips the
    // direction. True when the order was stored, so the list reloads.
    bool SortWordList(Field field) const;
    // Sets the beginning or ending tick of one word; the word itself takes no tick.
    bool TickWord(qint64 wordId, Field tick, bool ticked) const;
    // Sets both ticks of every word of the category.
    bool TickAllWords(int categoryId, bool ticked) const;
    // Whether the category holds the word; nothing when the database could not be asked.
    std::optional<bool> HasWord(int categoryId, const QString& word) const;
    // A word the user typed: stored active, and only under a category that exists.
    bool AddWord(int categoryId, const QString& word, bool prefix, bool suffix) const;
    // A word of the publisher's list, stored as the download gives it.
    bool AddDownloadedWord(int categoryId, const QString& word, bool prefix, bool suffix) const;
    bool DeleteWord(qint64 wordId) const;

private:
    App& app_;
};
