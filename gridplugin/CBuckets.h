// An integer-keyed table of EObjects with a fixed number of buckets; a collision chains
// into a nested table of 10 buckets. Holds one reference per value. Tables never grow or
// rehash, and removed entries that carry a nested table stay as tombstones (key -1).
#pragma once

#include "gridplugin/EObject.h"
#include "gridplugin/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace grid {

class CBuckets;

struct CPart {
    Ref<EObject> value;
    int32_t key = -1;
    Ref<CBuckets> nested;
};

class CBuckets : public EObject {
public:
    static constexpr int32_t kCacheBuckets = 50;
    static constexpr int32_t kNestedBuckets = 10;

    explicit CBuckets(int32_t bucketCount = kCacheBuckets);

    EObject* FindItem(int32_t key) const;
    bool Exists(int32_t key) const { return FindPart(key) != nullptr; }
    // Takes over the reference on `value`. An entry that already holds the key gets the new
    // value, so that a key never names two objects.
    void AddValue(Ref<EObject> value, int32_t key);
    void RemoveItem(int32_t key);
    int32_t GetCount() const;
    // Writes key + 1 of every entry that holds a value, in bucket order, each entry before
    // the entries of its nested table.
    void SetKeyValues(std::vector<int32_t>& out) const;
    // Every value held, in the same order.
    void Values(std::vector<EObject*>& out) const;

private:
    CPart* FindPart(int32_t key) const;
    int32_t Slot(int32_t key) const { return key % bucketCount_; }

    std::vector<std::unique_ptr<CPart>> buckets_;
    int32_t bucketCount_;
};

} // namespace grid
