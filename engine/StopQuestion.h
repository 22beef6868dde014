#pragma once

#include <QString>

// The message of a failure that may come again for every item of a long operation: it shows the
// problem and offers to stop the operation. Going on is the default; Escape stops. True when the
// user chose to stop.
bool OfferToStop(const QString& problem, const QString& question, const QString& stopCaption);
