#include "engine/NameSet.h"

#include <algorithm>

namespace {
constexpr qsizetype blockSize = 32 * 1024; // characters
}

bool NameSet::insert(QStringView name) {
    if (views_.contains(name))
        return false;
    views_.insert(store(name));
    return true;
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
