/*
 * Deletes an object with its last reference, taking it out of the inner-handle table.
 */
#include "gridplugin/EObject.h"

#include "gridplugin/InnerHandles.h"

namespace grid {

EObject::~EObject() {
    if (hasInnerHandle)
        InnerHandles::Forget(this);
}

void EObject::RemoveReference() {
    if (--referenceCount_ <= 0)
        delete this;
}

} // namespace grid
