// ctUtils and vfp.
#include "core/ctUtils.h"
#include "core/vfp.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

// Checks the helpers of vfp and ctUtils by calling them with fixed inputs and comparing the
// results. The vfp text functions count positions from 1 and search without regard to letter case,
// and give empty text or 0 when nothing is found. Its file functions share an error state that a
// failed read sets, which is why the file test goes through its steps in order on one object. The
// ctUtils tests cover text cleaning and month boundaries.
TEST(UtilityClassesTest, StrExtract) {
    const vfp v;
    // Only the first pair of tags counts. A missing closing tag gives everything up to the end,
    // while an empty opening or closing argument gives nothing.
    const struct {
        QString text, opening, closing, expected;
    } cases[] = {
        {"x<cCurrentVersion>1.4</cCurrentVersion>y", "<cCurrentVersion>", "</cCurrentVersion>", "1.4"},
        {"<a>1</a><a>2</a>", "<a>", "</a>", "1"},
        {"no tags here", "<a>", "</a>", ""},
        {"<a>rest of it", "<a>", "</a>", "rest of it"},
        {"<a>x</a>", "<a>", "", ""},
        {"<a>x</a>", "", "</a>", ""},
        {"", "<a>", "</a>", ""},
        {"<CCURRENTVERSION>2.0</ccurrentversion>", "<cCurrentVersion>", "</cCurrentVersion>", "2.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(v.StrExtract(c.text, c.opening, c.closing), c.expected) << c.text.toStdString();
}

TEST(UtilityClassesTest, StringOperations) {
    const vfp v;
    EXPECT_EQ(v.Substr("domain", 3), "main");
    EXPECT_EQ(v.Substr("domain", 2, 3), "oma");
    EXPECT_EQ(v.Substr("domain", 9), "");
    EXPECT_EQ(v.StrTran("Shoes and SHOES", "shoes", "boots"), "boots and boots");
    // Without a replacement the matches are removed; an empty search text below leaves the input
    // as it is.
    EXPECT_EQ(v.StrTran("a-b-c", "-"), "abc");
    EXPECT_EQ(v.StrTran("abc", ""), "abc");
    EXPECT_EQ(v.GetWordNum("one two  three", 2), "two");
    // Each space ends a word, so the two spaces enclose an empty third word and three becomes the
    // fourth.
    EXPECT_EQ(v.GetWordNum("one two  three", 3), "");
    EXPECT_EQ(v.GetWordNum("one two  three", 4), "three");
    EXPECT_EQ(v.GetWordNum("a|b|c", 3, "|"), "c");
    EXPECT_EQ(v.GetWordNum("a|b|c", 4, "|"), "");
    EXPECT_EQ(v.GetWordNum("a|b|c", 0, "|"), "");
    // The seven characters of "domain." come first, so the match starts at 8.
    EXPECT_EQ(v.AT("NET", "domain.net"), 8);
    EXPECT_EQ(v.AT("org", "domain.net"), 0);
    EXPECT_EQ(v.Upper("Mixed"), "MIXED");
    EXPECT_EQ(v.Lower("Mixed"), "mixed");
}

TEST(UtilityClassesTest, FilesAndTheErrorState) {
    QTemporaryDir folder;
    vfp v;
    const QString path = folder.filePath("answer.upd");
    // The result is the number of bytes written: three letters and two bytes for the accented one
    // in UTF-8.
    EXPECT_EQ(v.StrToFile("caf\u00e9", path), 5);
    EXPECT_EQ(v.FileToStr(path), "caf\u00e9");
    EXPECT_TRUE(v.File(path));
    // A path with backslashes finds the same file.
    EXPECT_TRUE(v.File(QString(path).replace('/', '\\')));
    EXPECT_FALSE(v.File(""));
    // An empty name gives empty text without setting the error, as the check below shows.
    EXPECT_EQ(v.FileToStr(""), "");
    EXPECT_FALSE(v.HasError());

    EXPECT_EQ(v.FileToStr(folder.filePath("missing.txt")), "");
    EXPECT_TRUE(v.HasError());
    EXPECT_EQ(v.ErrorText(), "File does not exist: " + folder.filePath("missing.txt"));
    // When the folder itself is missing, the message names the folder as the cause, and it
    // replaces the earlier text.
    EXPECT_EQ(v.FileToStr(folder.filePath("no/such/folder.txt")), "");
    EXPECT_EQ(v.ErrorText(), "Folder does not exist: " + folder.filePath("no/such/folder.txt"));
    // A FIFO with no writer is not read, rather than waited on for ever.
    const QString fifo = folder.filePath("answer.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(v.FileToStr(fifo), "");
    EXPECT_EQ(v.ErrorText(), "File does not exist: " + fifo);
    // The error stays once set.
    EXPECT_TRUE(v.File(path));
    EXPECT_TRUE(v.HasError());
}

TEST(UtilityClassesTest, VfpMessageBoxHasOneOkButton) {
    DialogRecorder dialogs;
    const vfp v;
    EXPECT_EQ(v.MessageBox("Done", 48, "Title"), 1);
    dialogs.Answer("");
    // An empty answer, where no button was chosen, gives -1 instead of 1.
    EXPECT_EQ(v.MessageBox("Done", 0, "Title"), -1);
    ASSERT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_EQ(dialogs.Requests()[0].buttons, QStringList{"OK"});
}

TEST(UtilityClassesTest, CtUtilsTextAndPlatform) {
    const ctUtils utils;
    EXPECT_EQ(utils.GetOS(), "Linux");
    // Each semicolon becomes one space, so two in a row leave two spaces.
    EXPECT_EQ(utils.RemoveSemiColons("a;b;;c"), "a b  c");
    EXPECT_EQ(utils.CleanString("a-b c!", "ANS"), "ab c");
    EXPECT_EQ(utils.BooleanTo01(true), "1");
}

TEST(UtilityClassesTest, CtUtilsDates) {
    const ctUtils utils;
    // Inputs carry an afternoon time and expected values midnight, so a result that kept the time
    // of day would fail.
    const auto at = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(15, 30)); };
    const auto day = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); };
    // The months cover a leap February, an ordinary one given on its last day, December running
    // into the next year, and a month of 30 days.
    const struct {
        QDateTime date, first, nextFirst, last;
    } cases[] = {
        {at(2024, 2, 10), day(2024, 2, 1), day(2024, 3, 1), day(2024, 2, 29)},
        {at(2023, 2, 28), day(2023, 2, 1), day(2023, 3, 1), day(2023, 2, 28)},
        {at(2026, 12, 21), day(2026, 12, 1), day(2027, 1, 1), day(2026, 12, 31)},
        {at(2026, 4, 30), day(2026, 4, 1), day(2026, 5, 1), day(2026, 4, 30)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utils.FirstDayOfMonth(c.date), c.first) << c.date.toString().toStdString();
        EXPECT_EQ(utils.FirstDayOfNextMonth(c.date), c.nextFirst) << c.date.toString().toStdString();
        EXPECT_EQ(utils.LastDayOfTheMonth(c.date), c.last) << c.date.toString().toStdString();
    }
    EXPECT_EQ(utils.LastWeek(), QDateTime(QDate::currentDate().addDays(-7), QTime(0, 0)));
}
