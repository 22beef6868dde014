/*
 * Reads a list of row numbers through directly bound functions, so both methods answer 0 for an
 * empty handle before calling them.
 */
#include "platform/plugin/DataGridIndex.h"

#include "platform/plugin/GridBindings.h"

namespace plugin {

int DataGridIndex::Count() const {
    return object_ ? Bindings().IndexCount(object_.get()) : 0;
}

int DataGridIndex::Item(int n) const {
    return object_ ? Bindings().IndexItem(object_.get(), n) : 0;
}

} // namespace plugin
