// Questions shown by the real message box, offscreen, answered with the keyboard.
#include "platform/Dialogs.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Runs the action on the modal dialog once it is open.
void WhenModalOpens(const std::function<void(QDialog*)>& action) {
    QTimer::singleShot(0, [action] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr)
            WhenModalOpens(action);
        else
            action(static_cast<QDialog*>(dialog));
    });
}

// Presses the key in the modal dialog once it is open; a dialog that the key does not close is
// closed without an answer, so that the test ends either way.
void PressInModalDialog(Qt::Key key) {
    WhenModalOpens([key](QDialog* dialog) {
        QTest::keyClick(dialog, key);
        if (QApplication::activeModalWidget() == dialog)
            dialog->done(-1);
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

// A window that stays on top would cover a dialog of any other window: while one shows, the
// dialog stands above it, and that window closing while the dialog is open ends the dialog.
TEST(DialogsTest, ADialogStandsAboveAWindowThatStaysOnTop) {
    QWidget active;
    active.show();
    auto* floating = new QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    floating->show();
    active.activateWindow();
    QWidget* parent = nullptr;
    bool onTop = false;
    WhenModalOpens([&](QDialog* dialog) {
        parent = dialog->parentWidget();
        onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        const QPointer<QDialog> open = dialog;
        delete floating;
        if (open) // a dialog that did not end with that window, so that the test ends
            open->done(-1);
    });
    EXPECT_EQ(
        platform::AskQuestion("Launch the update?", "Download Complete", platform::QuestionButtons::YesNo),
        platform::Answer::None);
    EXPECT_EQ(parent, floating);
    EXPECT_TRUE(onTop);
}

} // namespace
