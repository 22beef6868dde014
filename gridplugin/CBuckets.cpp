/*
 * Stores objects by integer key in a fixed array of slots, with keys that share a slot chained
 * through nested tables. Lookup, insert and removal walk the same path: key modulo table size,
 * then the nested table of that slot. With 50 buckets, keys 7 and 57 both fall in slot 7, so 57,
 * added second, goes to slot 7 of a nested table of 10.
 */
#include "gridplugin/CBuckets.h"

namespace grid {

// bucketCount must be above zero, as Slot divides by it.
CBuckets::CBuckets(int32_t bucketCount)
    : buckets_(static_cast<std::size_t>(bucketCount)), bucketCount_(bucketCount) {}

CPart* CBuckets::FindPart(int32_t key) const {
    if (key < 0)
        return nullptr;
    const CBuckets* table = this;
    while (table) {
        CPart* part = table->buckets_[static_cast<std::size_t>(table->Slot(key))].get();
        if (!part)
            return nullptr;
        // A tombstone holds no value, so the walk passes it and goes on below.
        if (part->key == key && part->value)
            return part;
        table = part->nested.get();
    }
    return nullptr;
}

EObject* CBuckets::FindItem(int32_t key) const {
    const CPart* part = FindPart(key);
    return part ? part->value.get() : nullptr;
}

void CBuckets::AddValue(Ref<EObject> value, int32_t key) {
    if (key < 0 || !value)
        return;
    // Searches the whole chain first, since the key may sit in a nested table below a tombstone.
    if (CPart* existing = FindPart(key)) {
        existing->value = std::move(value);
        return;
    }
    CBuckets* table = this;
    for (;;) {
        auto& slot = table->buckets_[static_cast<std::size_t>(table->Slot(key))];
        if (!slot) {
            slot = std::make_unique<CPart>();
            slot->key = key;
            slot->value = std::move(value);
            return;
        }
        if (!slot->nested) {
            if (slot->value == value)
                return;
            slot->nested = MakeRef<CBuckets>(kNestedBuckets);
        }
        table = slot->nested.get();
    }
}

void CBuckets::RemoveItem(int32_t key) {
    if (key < 0)
        return;
    CBuckets* table = this;
    while (table) {
        auto& slot = table->buckets_[static_cast<std::size_t>(table->Slot(key))];
        if (!slot)
            return;
        if (slot->key == key) {
            if (!slot->nested) {
                // Keep the row alive until the slot is empty, so that its destructor never
                // sees a half-removed entry.
                std::unique_ptr<CPart> gone = std::move(slot);
                return;
            }
            // Removing 7 while 57 sits below it must keep the part, or 57 could no longer be
            // reached.
            slot->value.Reset();
            slot->key = -1;
        }
        table = slot->nested.get();
    }
}

int32_t CBuckets::GetCount() const {
    int32_t count = 0;
    for (const auto& part : buckets_) {
        if (!part)
            continue;
        if (part->value)
            ++count;
        if (part->nested)
            count += part->nested->GetCount();
    }
    return count;
}

void CBuckets::SetKeyValues(std::vector<int32_t>& out) const {
    for (const auto& part : buckets_) {
        if (!part)
            continue;
        if (part->value)
            out.push_back(part->key + 1);
        if (part->nested)
            part->nested->SetKeyValues(out);
    }
}

// The pointers carry no reference of their own, so they hold only as long as something keeps the
// values alive.
void CBuckets::Values(std::vector<EObject*>& out) const {
    for (const auto& part : buckets_) {
        if (!part)
            continue;
        if (part->value)
            out.push_back(part->value.get());
        if (part->nested)
            part->nested->Values(out);
    }
}

} // namespace grid
