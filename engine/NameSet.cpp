#include "engine/NameSet.h"

#include <algorithm>

namespace {
constexpr qsizetype blockSize = 32 * 1024; // characters
}

// The name is stored first and looked up once; a name held already keeps its first copy, and the
// new one is given back to its block.
bool NameSet::insert(QStringView name) {
    const qsizetype before = views_.size();
    views_.insert(store(name));
    if (views_.size() > before)
        return true;
    next_ -= name.size();
    blockFree_ += name.size();
    return false;
}

QStringView NameSet::store(QStringView name) {
    if (name.size() > blockFree_) {
        const qsizetype size = std::max(blockSize, name.size());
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
