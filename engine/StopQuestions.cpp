/*
 * Words the questions for stopping a check or a generation, and reuses such a question after a
 * failure, passing a Stop on to the running operations.
 */
#include "engine/StopQuestions.h"

#include "platform/Dialogs.h"

platform::LongOperation::StopQuestion CheckingStopQuestion() {
    return {QStringLiteral("Stop checking the remaining names? They keep their status codes as they are."),
            QStringLiteral("Stop Checking")};
}

platform::LongOperation::StopQuestion GeneratingStopQuestion() {
    return {QStringLiteral("Stop generating names? The list keeps the names stored so far."),
            QStringLiteral("Stop Generating")};
}

bool OfferToStop(const QString& problem, const platform::LongOperation::StopQuestion& question) {
    // Going on leaves the running operations unmarked.
    if (!platform::AskToStopOrGoOn(problem + QStringLiteral("\n\n") + question.text, question.stopCaption))
        return false;
    platform::LongOperation::StopRunning();
    return true;
}
