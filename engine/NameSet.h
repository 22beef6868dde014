#pragma once

#include <memory>
#include <QSet>
#include <QStringView>
#include <vector>

// A set of names that keeps the characters of all of them in a few large blocks: adding a name
// costs no allocation of its own, and dropping the set no release per name.
class NameSet {
public:
    void reserve(qsizetype names) { views_.reserve(names); }
    qsizetype size() const { return views_.size(); }
    bool contains(QStringView name) const { return views_.contains(name); }
    // Adds a copy of the name; false when the set holds it already.
    bool insert(QStringView name);
    void remove(QStringView name) { views_.remove(name); }

private:
    QStringView store(QStringView name);

    QSet<QStringView> views_; // into blocks_, which never move
    std::vector<std::unique_ptr<QChar[]>> blocks_;
    QChar* next_ = nullptr;   // the first free character of the last block
    qsizetype blockFree_ = 0; // characters left in the last block
};
