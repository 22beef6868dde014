/*
 * Builds a caution dialog with two buttons and turns the index of the chosen one into the answer.
 */
#include "engine/StopQuestion.h"

#include "platform/Dialogs.h"

bool OfferToStop(const QString& problem, const QString& question, const QString& stopCaption) {
    platform::DialogRequest request;
    request.icon = platform::DialogRequest::Icon::Caution;
    request.text = problem + QStringLiteral("\n\n") + question;
    request.buttons = {stopCaption, QStringLiteral("Go On")};
    // Positions in buttons: 0 stops, 1 goes on.
    request.defaultButton = 1;
    request.escapeButton = 0;
    return platform::ShowDialog(request) == 0;
}
