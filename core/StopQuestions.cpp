#include "core/StopQuestions.h"

#include "platform/Dialogs.h"

namespace {

// A question whose stop button says only "Stop".
StopQuestion plain(const QString& text) {
    return {text, QStringLiteral("Stop")};
}

} // namespace

StopQuestion CheckingStopQuestion() {
    return {QStringLiteral("Stop checking the remaining names? They keep their status codes as they are."),
            QStringLiteral("Stop Checking")};
}

StopQuestion CheckingNameStopQuestion() {
    return plain(QStringLiteral("Stop checking the name?"));
}

StopQuestion GeneratingStopQuestion() {
    return {QStringLiteral("Stop generating names? The list keeps the names stored so far."),
            QStringLiteral("Stop Generating")};
}

StopQuestion ImportingKeywordListsStopQuestion() {
    return plain(QStringLiteral("Stop importing the keyword lists?"));
}

StopQuestion AddingAvailableStopQuestion() {
    return plain(QStringLiteral("Stop adding the available names to the registration list?"));
}

StopQuestion CopyingNamesStopQuestion() {
    return plain(QStringLiteral("Stop copying the names?"));
}

StopQuestion HandingOverStopQuestion() {
    return plain(QStringLiteral("Stop handing the names to the registrar?"));
}

StopQuestion ShowingDomainListsStopQuestion() {
    return plain(QStringLiteral("Stop showing the domain lists?"));
}

StopQuestion ShowingRegistrationListStopQuestion() {
    return plain(QStringLiteral("Stop showing the registration list?"));
}

StopQuestion ReadingRowsStopQuestion() {
    return plain(QStringLiteral("Stop reading the list's rows?"));
}

StopQuestion FillingCategoriesStopQuestion() {
    return plain(QStringLiteral("Stop filling the category list?"));
}

StopQuestion DownloadingAddOnWordsStopQuestion() {
    return plain(QStringLiteral("Stop downloading the add-on words?"));
}

bool OfferToStop(const QString& problem, const StopQuestion& question) {
    if (!platform::AskToStopOrGoOn(problem + QStringLiteral("\n\n") + question.text, question.stopCaption))
        return false;
    platform::LongOperation::StopRunning();
    return true;
}
