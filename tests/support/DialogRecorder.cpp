/*
 * Registers a responder that answers each dialog from a queue, or with the default button when the
 * queue is empty. An answer is a button's index, or -1 for none. The responder captures this
 * object, so the destructor has to take it out again.
 */
#include "tests/support/DialogRecorder.h"

#include <gtest/gtest.h>

DialogRecorder::DialogRecorder() {
    platform::SetDialogResponder([this](const platform::DialogRequest& request) { return respond(request); });
}

DialogRecorder::~DialogRecorder() {
    platform::SetDialogResponder({});
}

QStringList DialogRecorder::Texts() const {
    QStringList texts;
    for (const auto& request : requests_)
        texts.append(request.text);
    return texts;
}

QString DialogRecorder::EscapeCaption(const platform::DialogRequest& request) {
    return request.buttons.value(request.escapeButton);
}

int DialogRecorder::respond(const platform::DialogRequest& request) {
    // Recorded before the hook runs, so the hook finds the request in Requests() and can still
    // queue its answer.
    requests_.push_back(request);
    if (whileAsked)
        whileAsked(request);
    if (answers_.isEmpty())
        return request.defaultButton;
    const QString caption = answers_.takeFirst();
    if (caption.isEmpty())
        return -1;
    const int index = static_cast<int>(request.buttons.indexOf(caption));
    EXPECT_GE(index, 0) << "the dialog \"" << request.text.toStdString() << "\" has no button \""
                        << caption.toStdString() << "\"";
    return index;
}
