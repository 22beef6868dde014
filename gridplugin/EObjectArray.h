// A growable array of EObject pointers that holds one reference per non-empty element.
// Append, Insert and Resize take over the reference they are handed.
#pragma once

#include "gridplugin/EObject.h"

#include <cstdint>

namespace grid {

class EObjectArray : public EObject {
public:
    explicit EObjectArray(int32_t growthStep);
    EObjectArray(int32_t count, EObject* fill, int32_t growthStep);
    ~EObjectArray() override;

    EObject*& operator[](int32_t i) { return items_[i]; }
    // Element i without a bounds test; kept though nothing calls it.
    EObject* PeekAt(int32_t i) const { return items_[i]; }
    EObject* GetAt(int32_t i) const { return i >= 0 && i < count_ ? items_[i] : nullptr; }
    int32_t Count() const { return count_; }

    void Append(EObject* object);
    void Insert(int32_t i, EObject* object);
    void Remove(int32_t i, int32_t n);
    void Resize(int32_t n, EObject* fill);
    // Kept though nothing calls it.
    void Swap(int32_t i, int32_t j);

private:
    void Grow();

    EObject** items_ = nullptr;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
    int32_t growthStep_;
};

} // namespace grid
