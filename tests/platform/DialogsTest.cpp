// Questions shown by the real message box, offscreen, answered with the keyboard.
#include "platform/Dialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace {

// Presses the key in the modal dialog once it is open; a dialog that the key does not close is
// closed without an answer, so that the test ends either way.
void PressInModalDialog(Qt::Key key) {
    QTimer::singleShot(0, [key] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            PressInModalDialog(key);
            return;
        }
        QTest::keyClick(dialog, key);
        if (QApplication::activeModalWidget() == dialog)
            static_cast<QDialog*>(dialog)->done(-1);
    });
}

TEST(DialogsTest, EscapeAnswersEachQuestionWithTheAnswerThatChangesNothing) {
    const struct {
        platform::QuestionButtons buttons;
        platform::Answer escape;
    } cases[] = {
        {platform::QuestionButtons::YesNo, platform::Answer::No},
        {platform::QuestionButtons::YesNoCancel, platform::Answer::Cancel},
        {platform::QuestionButtons::OkCancel, platform::Answer::Cancel},
    };
    for (const auto& c : cases) {
        PressInModalDialog(Qt::Key_Escape);
        EXPECT_EQ(platform::AskQuestion("Launch the update?", "Download Complete", c.buttons), c.escape)
            << static_cast<int>(c.buttons);
    }
}

} // namespace
