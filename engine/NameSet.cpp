#include "engine/NameSet.h"

#include <algorithm>
#include <bit>
#include <QHashFunctions>
#include <utility>

namespace {
constexpr qsizetype kBlockSize = 32 * 1024; // characters
constexpr std::size_t kFewestSlots = 16;
} // namespace

std::uint32_t NameSet::hashOf(QStringView name) {
    return static_cast<std::uint32_t>(qHash(name, qGlobalQHashSeed()));
}

void NameSet::reserve(qsizetype names) {
    const std::size_t wanted = std::bit_ceil(std::max(kFewestSlots, 2 * static_cast<std::size_t>(names)));
    if (wanted > slots_.size())
        rehash(wanted);
}

// Linear probing from the slot that the hash points at, up to the first free slot.
std::size_t NameSet::find(QStringView name, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.size < 0)
            return i;
        if (slot.hash == hash && slot.size == name.size() && QStringView(slot.chars, slot.size) == name)
            return i;
    }
}

bool NameSet::contains(QStringView name) const {
    return !slots_.empty() && slots_[find(name, hashOf(name))].size >= 0;
}

bool NameSet::insert(QStringView name) {
    if (static_cast<std::size_t>(2 * (count_ + 1)) > slots_.size())
        rehash(std::max(kFewestSlots, 2 * slots_.size()));
    const std::uint32_t hash = hashOf(name);
    Slot& slot = slots_[find(name, hash)];
    if (slot.size >= 0)
        return false;
    slot = {store(name).data(), static_cast<qint32>(name.size()), hash};
    ++count_;
    return true;
}

// The slots after the removed one move back where their probe allows, so that no search stops
// early at the gap. The characters stay in their block.
void NameSet::remove(QStringView name) {
    if (slots_.empty())
        return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t gap = find(name, hashOf(name));
    if (slots_[gap].size < 0)
        return;
    for (std::size_t i = (gap + 1) & mask; slots_[i].size >= 0; i = (i + 1) & mask) {
        const std::size_t home = slots_[i].hash & mask;
        // The slot may fill the gap when its home is not cyclically inside (gap, i].
        const bool homeAfterGap = gap < i ? (home > gap && home <= i) : (home > gap || home <= i);
        if (!homeAfterGap) {
            slots_[gap] = slots_[i];
            gap = i;
        }
    }
    slots_[gap] = Slot{};
    --count_;
}

void NameSet::rehash(std::size_t slotCount) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
    const std::size_t mask = slotCount - 1;
    for (const Slot& slot : old) {
        if (slot.size < 0)
            continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].size >= 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

QStringView NameSet::store(QStringView name) {
    if (name.size() > blockFree_) {
        const qsizetype size = std::max(kBlockSize, name.size());
        blocks_.push_back(std::make_unique_for_overwrite<QChar[]>(static_cast<std::size_t>(size)));
        next_ = blocks_.back().get();
        blockFree_ = size;
    }
    QChar* begin = next_;
    std::copy(name.begin(), name.end(), begin);
    next_ += name.size();
    blockFree_ -= name.size();
    return {begin, name.size()};
}
