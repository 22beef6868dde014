// Write slices of the database connection: grouping writes into transactions, and writing a
// slice again when the database has undone it.
#include "core/Database.h"

#include <sqlite3.h>

void Database::BeginSlices(WriteSliceLimits limits) {
    if (sliceDepth_++ == 0)
        sliceLimits_ = limits;
}

SqlStatus Database::EndSlices() {
    if (sliceDepth_ == 0 || --sliceDepth_ > 0)
        return {};
    return CommitSlice();
}

SqlStatus Database::CommitSlice() {
    if (!sliceOpen_)
        return {};
    sliceOpen_ = false;
    const SqlStatus status = commitOrWriteAgain();
    if (!status.ok())
        lostWrites_ += sliceWrites_.size();
    sliceWrites_.clear();
    return status;
}

// Some failures make the database undo the whole transaction itself, and a commit that fails is
// given up, so that no later write joins it unseen; either way the slice is written once more.
SqlStatus Database::commitOrWriteAgain() {
    if (InTransaction()) {
        const SqlStatus committed = raw("COMMIT;");
        if (committed.ok())
            return committed;
        if (InTransaction())
            raw("ROLLBACK;");
    }
    return writeSliceAgain();
}

// All the slice's writes or none: each ran once already on the same data, so one that fails now
// shows a fault of the file or the disk, not of the write.
SqlStatus Database::writeSliceAgain() {
    if (sliceWrites_.empty())
        return {};
    SqlStatus status = raw("BEGIN IMMEDIATE;");
    for (auto write = sliceWrites_.begin(); status.ok() && write != sliceWrites_.end(); ++write)
        status = executeAtomically(write->sql, write->values);
    if (status.ok())
        status = raw("COMMIT;");
    if (!status.ok() && InTransaction())
        raw("ROLLBACK;");
    return status;
}

// A write while slices are on begins a slice unless a transaction is open already. IMMEDIATE
// takes the write lock at once, so that a read inside the slice never has to be upgraded.
SqlStatus Database::beginSliceIfDue() {
    if (sliceDepth_ == 0 || InTransaction())
        return {};
    if (SqlStatus status = raw("BEGIN IMMEDIATE;"); !status.ok())
        return status;
    sliceOpen_ = true;
    sliceWrites_.clear();
    sliceBegun_ = std::chrono::steady_clock::now();
    return {};
}

// A failed call is not remembered: its failure is its caller's to report. A call whose write
// is lost with the commit that it makes due is reported as failed itself, not counted as lost.
SqlStatus Database::endSliceIfDue(const QString& sql, const QVariantList& values, const SqlStatus& written) {
    if (!sliceOpen_)
        return written;
    if (!written.ok()) {
        CommitSlice(); // writes it loses are counted
        return written;
    }
    sliceWrites_.push_back({sql, values});
    if (static_cast<int>(sliceWrites_.size()) < sliceLimits_.writes &&
        std::chrono::steady_clock::now() - sliceBegun_ < sliceLimits_.time)
        return written;
    const SqlStatus committed = CommitSlice();
    if (!committed.ok())
        --lostWrites_;
    return committed;
}
