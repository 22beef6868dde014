#include "core/WriteSlices.h"

#include "core/App.h"
#include "platform/Dialogs.h"

WriteSlices::WriteSlices(WriteSliceLimits limits) : database_(App::instance().oDB.get()) {
    if (database_)
        database_->BeginSlices(limits);
}

WriteSlices::~WriteSlices() {
    if (!database_)
        return;
    if (const SqlStatus committed = database_->EndSlices(); !committed.ok())
        platform::Alert(committed.message);
}
