#pragma once

#include "core/Database.h"

// While it lives, the writes that run through App::instance() are grouped into write slices
// (Database::BeginSlices): one commit per slice instead of one per write. A commit that fails
// at its end is shown like any other database error.
class WriteSlices {
public:
    explicit WriteSlices(WriteSliceLimits limits = {});
    ~WriteSlices();
    WriteSlices(const WriteSlices&) = delete;
    WriteSlices& operator=(const WriteSlices&) = delete;

private:
    Database* database_;
};
