#pragma once

#include "platform/LongOperation.h"

#include <QString>

// The stop questions of the engine's long operations, asked when the user wants to stop one and
// after a failure that may come again for every item that follows.
platform::LongOperation::StopQuestion CheckingStopQuestion();
platform::LongOperation::StopQuestion GeneratingStopQuestion();

// The message of a failure that may come again for every item of a long operation: it shows the
// problem and offers to stop the operation. Going on is the default; Escape stops. A Stop marks
// the running operations stopped; true when the user chose it.
bool OfferToStop(const QString& problem, const platform::LongOperation::StopQuestion& question);
