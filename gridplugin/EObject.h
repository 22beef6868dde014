// The reference-counted base of the grid's inner objects. A new object's count is 1 and
// belongs to its creator; whoever stores a pointer holds one reference.
#pragma once

#include <cstdint>

namespace grid {

class EObject {
public:
    EObject() = default;
    EObject(const EObject&) = delete;
    EObject& operator=(const EObject&) = delete;
    virtual ~EObject();

    void AddReference() { ++referenceCount_; }
    // Drops one reference; the last one destroys the object.
    void RemoveReference();
    // Kept though nothing calls it (objects are never copied).
    void ResetReferenceCount() { referenceCount_ = 1; }
    int32_t ReferenceCount() const { return referenceCount_; }

    // Set while the object has a number in the inner-handle table (InnerHandles).
    bool hasInnerHandle = false;

private:
    int32_t referenceCount_ = 1;
};

} // namespace grid
