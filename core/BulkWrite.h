#pragma once

#include "core/WriteSlices.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <QtGlobal>

class App;

// A long run of writes through the application's database, such as a generation's names: while
// it runs, the writes are grouped into write slices (WriteSlices), and what the database loses
// with a slice is counted. A writer that holds in memory what it has written gives `reread`: it
// reads that again from the file and answers how many of the writer's writes are no longer
// there. It runs whenever the database is found to have lost writes since it last looked.
class BulkWrite {
public:
    BulkWrite(App& app, WriteSliceLimits limits, std::function<qsizetype()> reread);
    BulkWrite(const BulkWrite&) = delete;
    BulkWrite& operator=(const BulkWrite&) = delete;

    // Runs after each write: what the writer holds is read again when writes have been lost.
    void Wrote();
    // Commits the last slice, looks once more, and answers how many of the writer's writes were
    // lost over the run. Writes after it are not grouped.
    qsizetype End();

private:
    App& app_;
    std::function<qsizetype()> reread_;
    std::optional<WriteSlices> slices_;
    std::uint64_t lostWrites_ = 0; // the database's count of lost writes when last looked at
    qsizetype lost_ = 0;
};
