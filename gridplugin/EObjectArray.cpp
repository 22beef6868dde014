/*
 * Keeps the pointers in a block from the C allocator, so that it can be resized with realloc and
 * shifted with memmove; moving a pointer changes no reference count. References come in through
 * Append, Insert and Resize and are dropped by Remove, a shrinking Resize or the destructor.
 * Growing or resizing can move the block, so a reference got from operator[] must not be kept
 * across such a call.
 */
#include "gridplugin/EObjectArray.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace grid {

namespace {
EObject** Block(int32_t places) {
    return static_cast<EObject**>(std::calloc(static_cast<std::size_t>(places), sizeof(EObject*)));
}
} // namespace

// One place is allocated, but the capacity stays 0, so the first Append goes through Grow.
EObjectArray::EObjectArray(int32_t growthStep) : items_(Block(1)), growthStep_(growthStep) {}

EObjectArray::EObjectArray(int32_t count, EObject* fill, int32_t growthStep)
    : items_(Block(count + 1)), count_(count), capacity_(count), growthStep_(growthStep) {
    // The same pointer goes into each element without adding references, yet the destructor
    // releases once per element. A non-null fill therefore has to bring count references with it.
    for (int32_t i = 0; i < count; ++i)
        items_[i] = fill;
}

EObjectArray::~EObjectArray() {
    for (int32_t i = 0; i < count_; ++i) {
        if (items_[i])
            items_[i]->RemoveReference();
    }
    std::free(items_);
}

void EObjectArray::Grow() {
    // A growth step below 1 would never make room; one place is the least that works.
    capacity_ += growthStep_ > 0 ? growthStep_ : 1;
    auto* grown =
        static_cast<EObject**>(std::realloc(items_, static_cast<std::size_t>(capacity_) * sizeof(EObject*)));
    items_ = grown;
    for (int32_t i = count_; i < capacity_; ++i)
        items_[i] = nullptr;
}

void EObjectArray::Append(EObject* object) {
    if (count_ >= capacity_)
        Grow();
    items_[count_++] = object;
}

// An index at or past the end appends, and a negative one inserts at the front.
void EObjectArray::Insert(int32_t i, EObject* object) {
    if (i >= count_) {
        Append(object);
        return;
    }
    if (i < 0)
        i = 0;
    if (count_ >= capacity_)
        Grow();
    std::memmove(&items_[i + 1], &items_[i], static_cast<std::size_t>(count_ - i) * sizeof(EObject*));
    items_[i] = object;
    ++count_;
}

void EObjectArray::Remove(int32_t i, int32_t n) {
    if (i < 0 || i >= count_ || n <= 0)
        return;
    // With 5 elements, removing 10 from index 3 is cut down to 2.
    if (i + n > count_)
        n = count_ - i;
    for (int32_t k = i; k < i + n; ++k) {
        // The slot is emptied first, so a destructor that looks into this array does not find the
        // object being destroyed.
        if (EObject* gone = std::exchange(items_[k], nullptr))
            gone->RemoveReference();
    }
    // Removing 2 at index 1 from A, B, C, D moves D to index 1; the loop below then clears slots 2
    // and 3, where a stale copy of D would remain.
    std::memmove(&items_[i], &items_[i + n], static_cast<std::size_t>(count_ - i - n) * sizeof(EObject*));
    count_ -= n;
    for (int32_t k = count_; k < count_ + n; ++k)
        items_[k] = nullptr;
}

void EObjectArray::Resize(int32_t n, EObject* fill) {
    if (n < 0)
        n = 0;
    for (int32_t k = n; k < count_; ++k) {
        if (EObject* gone = std::exchange(items_[k], nullptr))
            gone->RemoveReference();
    }
    // The extra place keeps the size above zero when n is 0 and holds the null written at index n
    // below.
    items_ = static_cast<EObject**>(std::realloc(items_, static_cast<std::size_t>(n + 1) * sizeof(EObject*)));
    for (int32_t k = count_; k < n; ++k)
        items_[k] = fill;
    items_[n] = nullptr;
    count_ = n;
    capacity_ = n;
}

void EObjectArray::Swap(int32_t i, int32_t j) {
    std::swap(items_[i], items_[j]);
}

} // namespace grid
