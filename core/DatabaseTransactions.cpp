// The transactions of the database connection: explicit ones around several calls, and write
// slices that group a long run of writes, with what a slice does when the database undoes it.
#include "core/Database.h"

#include <algorithm>
#include <sqlite3.h>

SqlStatus Database::BeginTransaction() {
    if (!db_)
        return lastError();
    if (SqlStatus committed = CommitSlice(); !committed.ok())
        return committed;
    return raw("BEGIN;");
}

SqlStatus Database::Commit() {
    if (!db_)
        return lastError();
    if (sliceOpen_)
        return CommitSlice();
    return InTransaction() ? raw("COMMIT;") : SqlStatus{};
}

void Database::Rollback() {
    if (!db_)
        return;
    if (sliceOpen_)
        CommitSlice(); // what it cannot keep is counted
    else if (InTransaction())
        raw("ROLLBACK;");
}

bool Database::InTransaction() const {
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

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
    std::size_t lost = 0;
    const SqlStatus status = commitOrWriteAgain(lost);
    lostWrites_ += lost;
    sliceWrites_.clear();
    return status;
}

// Some failures make the database undo the whole transaction itself, and a commit that fails is
// given up, so that no later write joins it unseen; either way the slice is written once more.
SqlStatus Database::commitOrWriteAgain(std::size_t& lost) {
    if (InTransaction()) {
        const SqlStatus committed = raw("COMMIT;");
        if (committed.ok())
            return committed;
        if (InTransaction())
            raw("ROLLBACK;");
    }
    return writeSliceAgain(lost);
}

// Each write ran once already on the same data, so one that fails now shows a fault of the file
// or the disk (a full disk above all), not of the write. The slice is written again in pieces,
// each committed by itself: a piece the database refuses is halved until what it takes is kept.
// A single write it still refuses ends the slice: the writes after it ran on data that held it,
// and are lost with it. The cost stays within about three times the slice's writes. A piece that
// cannot even begin (another program holds the file's write lock) ends the slice too: a smaller
// one would wait as long.
SqlStatus Database::writeSliceAgain(std::size_t& lost) {
    std::size_t done = 0;
    std::size_t piece = sliceWrites_.size();
    while (done < sliceWrites_.size()) {
        piece = std::min(piece, sliceWrites_.size() - done);
        if (SqlStatus begun = raw("BEGIN IMMEDIATE;"); !begun.ok()) {
            lost = sliceWrites_.size() - done;
            return begun;
        }
        const SqlStatus status = writePieceAgain(done, piece);
        if (status.ok()) {
            done += piece;
        } else if (piece > 1) {
            piece = (piece + 1) / 2;
        } else {
            lost = sliceWrites_.size() - done;
            return status;
        }
    }
    return {};
}

// Inside the transaction just begun: all the piece's writes or none.
SqlStatus Database::writePieceAgain(std::size_t first, std::size_t count) {
    SqlStatus status;
    for (std::size_t i = first; status.ok() && i < first + count; ++i)
        status = executeAtomically(sliceWrites_[i].sql, sliceWrites_[i].values, Place::InSlice);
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
// is lost with the commit that it makes due is reported as failed itself, not counted as lost;
// being the slice's last write, it is lost whenever any write is.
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
