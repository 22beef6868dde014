// CleanString, BooleanTo01, MessageBox and StringLength.
#include "core/App.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

// Calls static helpers of App directly, so no App object or database is set up. CleanString
// filters a text by character classes, BooleanTo01 writes a flag as a digit, and StringLength
// measures a text in a font. MessageBox turns the caption of the chosen button into a short
// result, which IsYes then judges; a DialogRecorder gives the answer and keeps the request for
// checking.
TEST(TextUtilitiesTest, CleanStringKeepsOnlyTheNamedClasses) {
    // A keeps unaccented Latin letters, N digits, and S spaces and apostrophes; a hyphen stands
    // for itself. Tabs and line breaks are not spaces here, and accented letters are dropped, not
    // replaced.
    const struct {
        QString text, classes, expected;
    } cases[] = {
        {"Joe's Shop-42!", "ANS", "Joe's Shop42"},
        {"Joe's Shop-42!", "AN", "JoesShop42"},
        {"Joe's Shop-42!", "ANS-", "Joe's Shop-42"},
        {"Joe's Shop-42!", "A", "JoesShop"},
        {"Joe's Shop-42!", "N", "42"},
        {" caf\u00e9 bar ", "ANS", " caf bar "},
        {"tab\there\nline", "ANS", "tabhereline"},
        {"\u0416\u0443\u043a", "ANS", ""},
        {"a;b%c_d\"e", "ANS", "abcde"},
        {"", "ANS", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(App::CleanString(c.text, c.classes), c.expected)
            << c.text.toStdString() << " / " << c.classes.toStdString();
}

TEST(TextUtilitiesTest, BooleanTo01) {
    EXPECT_EQ(App::BooleanTo01(true), "1");
    EXPECT_EQ(App::BooleanTo01(false), "0");
}

TEST(TextUtilitiesTest, MessageBoxAsksWithTheDeleteButtonsWhateverTheButtonSet) {
    const struct {
        QString answer, result;
        bool yes;
    } cases[] = {{"Yes, delete", "YES", true}, {"No, Cancel", "NO", false}, {"", "", false}};
    for (const auto& c : cases) {
        // Both button sets must lead to the same two captions, since the argument does not choose
        // them.
        for (const QString& buttons : {QString("Yes No"), QString("anything")}) {
            // A new recorder in each round makes the first request this round's own.
            DialogRecorder dialogs;
            dialogs.Answer(c.answer);
            const QString result = App::MessageBox("Delete it?", buttons, "Confirm");
            EXPECT_EQ(result, c.result);
            EXPECT_EQ(App::IsYes(result), c.yes);
            ASSERT_EQ(dialogs.Requests().size(), 1u);
            const auto& request = dialogs.Requests()[0];
            EXPECT_EQ(request.buttons, (QStringList{"Yes, delete", "No, Cancel"}));
            EXPECT_EQ(DialogRecorder::EscapeCaption(request), "No, Cancel");
            EXPECT_EQ(request.text, "Delete it?");
            EXPECT_EQ(request.title, "Confirm");
            EXPECT_EQ(request.icon, platform::DialogRequest::Icon::Caution);
        }
    }
    EXPECT_TRUE(App::IsYes("yes"));
}

TEST(TextUtilitiesTest, StringLengthMeasuresInPixels) {
    EXPECT_EQ(App::StringLength("", "System", 12), 0);
    const int small = App::StringLength("Welcome to Vantrel", "System", 10);
    const int large = App::StringLength("Welcome to Vantrel", "System", 20);
    EXPECT_GT(small, 0);
    // Doubling the size must widen the text by more than half. The exact factor is left open,
    // because glyph widths need not scale evenly.
    EXPECT_GT(large, small * 3 / 2);
    // The font's name makes no difference to the width between these two.
    EXPECT_EQ(App::StringLength("Welcome to Vantrel", "Geneva", 10), small);
}
