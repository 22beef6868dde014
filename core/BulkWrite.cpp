/*
 * Calls the writer's reread only when the database's lost-write count has moved.
 */
#include "core/BulkWrite.h"

#include <utility>

BulkWrite::BulkWrite(App& app, WriteSliceLimits limits, std::function<qsizetype()> reread)
    : app_(app), reread_(std::move(reread)) {
    slices_.emplace(app_, limits);
    // Losses from before the run stay uncounted.
    lostWrites_ = WriteSlices::LostWrites(app_);
}

void BulkWrite::Wrote() {
    const std::uint64_t lostWrites = WriteSlices::LostWrites(app_);
    if (lostWrites == lostWrites_)
        return;
    lostWrites_ = lostWrites;
    lost_ += reread_();
}

qsizetype BulkWrite::End() {
    // Must precede Wrote(), or losses in the last commit would be missed.
    slices_.reset();
    Wrote();
    return lost_;
}
