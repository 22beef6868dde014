#pragma once

#include "core/Database.h"

#include <cstdint>

class App;

// While it lives, the writes that run through the application's database are grouped into write
// slices (Database::BeginSlices): one commit per slice instead of one per write. A commit that
// fails at its end is shown like any other database error.
class WriteSlices {
public:
    explicit WriteSlices(App& app, WriteSliceLimits limits = {});
    ~WriteSlices();
    WriteSlices(const WriteSlices&) = delete;
    WriteSlices& operator=(const WriteSlices&) = delete;

    // Writes reported as written that the application's database has lost since it was opened
    // (Database::LostWrites); a caller that keeps track of what it wrote compares two readings.
    static std::uint64_t LostWrites(App& app);

private:
    Database* database_;
};

// Commits the open write slice of the program's database and shows a commit that fails. The
// program runs it before any modal dialog opens, so that no write waits behind one.
void CommitOpenWriteSlice();
