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

std::uint64_t WriteSlices::LostWrites() {
    return App::exists() && App::instance().oDB ? App::instance().oDB->LostWrites() : 0;
}

// The alert opens through the same seam, and finds the slice committed or given up.
void CommitOpenWriteSlice() {
    if (!App::exists() || !App::instance().oDB)
        return;
    if (const SqlStatus committed = App::instance().oDB->CommitSlice(); !committed.ok())
        platform::Alert(committed.message);
}
