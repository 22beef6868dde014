#pragma once

#include <cstdint>
#include <memory>
#include <QStringView>
#include <vector>

// A set of names that keeps the characters of all of them in a few large blocks: adding a name
// costs no allocation of its own, and dropping the set no release per name. The names are found
// through one flat table of slots, each holding a name's place and hash, so that a look-up
// reads one slot and the characters only of a name whose hash is the same.
class NameSet {
public:
    void reserve(qsizetype names);
    qsizetype size() const { return count_; }
    bool contains(QStringView name) const;
    // Adds a copy of the name; false when the set holds it already.
    bool insert(QStringView name);
    void remove(QStringView name);

private:
    struct Slot {
        const QChar* chars = nullptr;
        qint32 size = -1; // -1: the slot is free
        std::uint32_t hash = 0;
    };

    static std::uint32_t hashOf(QStringView name);
    // The slot that holds the name, or the free slot where it would go.
    std::size_t find(QStringView name, std::uint32_t hash) const;
    void rehash(std::size_t slotCount);
    QStringView store(QStringView name);

    std::vector<Slot> slots_; // a power of two of them, at most half in use
    qsizetype count_ = 0;
    std::vector<std::unique_ptr<QChar[]>> blocks_;
    QChar* next_ = nullptr;   // the first free character of the last block
    qsizetype blockFree_ = 0; // characters left in the last block
};
