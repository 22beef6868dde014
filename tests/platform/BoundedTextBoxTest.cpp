// The plain-text box that takes from a paste or a drop only what fits its bounds.
#include "platform/widgets/BoundedTextBox.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QTest>

TEST(BoundedTextBoxTest, FittingKeepsWholeLinesWithinTheRoom) {
    const struct {
        QString text;
        qsizetype lineBreaks, characters;
        QString kept;
    } cases[] = {
        {"one\ntwo\nthree", 2, 13, "one\ntwo\nthree"}, // all of it
        {"one\ntwo\nthree\n", 2, 100, "one\ntwo\nthree"},
        {"one\ntwo\nthree", 1, 100, "one\ntwo"},
        {"one\ntwo\nthree", 0, 100, "one"},
        {"one\ntwo\nthree", 2, 12, "one\ntwo"}, // "three" would end at 13
        {"one\ntwo\nthree", 2, 7, "one\ntwo"},
        {"one\ntwo\nthree", 2, 6, "one"},
        {"\n\n\nfour", 2, 100, "\n\n"},           // blank lines count as lines
        {"a long first line\nb", 5, 6, "a long"}, // not even one line fits: its start
        {"one\ntwo", 5, 0, ""},
        {"one\ntwo", -1, 100, ""}, // the box holds more lines than it may already
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::BoundedTextBox::Fitting(c.text, c.lineBreaks, c.characters), c.kept)
            << qPrintable(c.text) << " " << c.lineBreaks << " " << c.characters;
}

// What the box holds already counts, less the selection that a paste replaces; the cut is told
// once the paste has ended.
TEST(BoundedTextBoxTest, PasteTakesWhatFitsBesideTheTextHeld) {
    DialogRecorder dialogs;
    platform::BoundedTextBox box;
    box.SetBounds(3, 100, "Only the start was kept.");
    box.show();
    box.setPlainText("held\n");
    box.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText("one\r\ntwo\rthree\nfour");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.toPlainText(), "held\none\ntwo");
    EXPECT_TRUE(dialogs.Requests().empty()) << "not inside the paste";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.Requests().empty(); }, 20000));
    EXPECT_EQ(dialogs.Texts(), QStringList{"Only the start was kept."});

    box.selectAll();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.toPlainText(), "one\ntwo\nthree");
    QApplication::clipboard()->setText("a\nb");
    box.setPlainText("x");
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.toPlainText(), "xa\nb");
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.Requests().size(), 2u) << "a paste that fits is not told";
}
