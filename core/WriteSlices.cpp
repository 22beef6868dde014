#include "core/WriteSlices.h"

#include "core/App.h"
#include "platform/Dialogs.h"

WriteSlices::WriteSlices(App& app, WriteSliceLimits limits) : database_(app.oDB.get()) {
    if (database_)
        database_->BeginSlices(limits);
}

WriteSlices::~WriteSlices() {
    if (!database_)
        return;
    if (const SqlStatus committed = database_->EndSlices(); !committed.ok())
        platform::Alert(committed.message);
}

std::uint64_t WriteSlices::LostWrites(App& app) {
    return app.oDB ? app.oDB->LostWrites() : 0;
}

// It runs as the hook before every modal dialog, with or without an application, so it asks for
// the application itself. The alert opens through the same seam, and finds the slice committed
// or given up.
void CommitOpenWriteSlice() {
    if (!App::exists() || !App::instance().oDB)
        return;
    if (const SqlStatus committed = App::instance().oDB->CommitSlice(); !committed.ok())
        platform::Alert(committed.message);
}
