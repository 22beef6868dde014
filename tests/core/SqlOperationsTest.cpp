// SPTExecute and SPTSelect, and the record sets they return.
#include "tests/support/AppFixture.h"
#include "tests/support/QtPrinting.h"

// Runs SQL through SPTExecute and SPTSelect and checks both what reaches the database and what the
// user is shown. A text of several statements is kept or undone as a whole, and values travel as
// bound parameters. A failure gives false or a null record set together with one dialog carrying
// the database's message. A query without rows is no failure and gives an empty record set. The
// later tests walk record sets in both directions and check how each kind of value reads as text,
// number or boolean.
class SqlOperationsTest : public AppFixture {
protected:
    SqlOperationsTest() : AppFixture(Start::Opened) {}
};

TEST_F(SqlOperationsTest, ExecuteRunsEveryStatementOfATextAndCommits) {
    ASSERT_TRUE(app->SPTExecute(
        "INSERT INTO tDomainNames (DomainListID, cDomainName, nComStatus, nOrgStatus, nNetStatus, "
        "nInfoStatus, nMeStatus, nBizStatus, nUsStatus, nMobiStatus) VALUES (1, 'a', 4, 4, 4, 4, 4, 4, 4, "
        "4)"));
    QStringList resets;
    for (const char* column : {"nComStatus", "nOrgStatus", "nNetStatus", "nInfoStatus", "nMeStatus",
                               "nBizStatus", "nUsStatus", "nMobiStatus"})
        resets << QStringLiteral("UPDATE tDomainNames SET %1 = 2 WHERE %1 = 4").arg(column);
    // The closing semicolon leaves nothing after the eighth statement, which must not count as an
    // error.
    ASSERT_TRUE(app->SPTExecute(resets.join(";") + ";"));
    EXPECT_EQ(
        Column("SELECT nComStatus || nOrgStatus || nNetStatus || nInfoStatus || nMeStatus || nBizStatus || "
               "nUsStatus || nMobiStatus FROM tDomainNames"),
        QStringList{"22222222"});

    // Committed: a second connection sees it.
    Database other;
    other.SetFile(App::DatabasePath());
    ASSERT_TRUE(other.Connect(10).ok());
    // An uncommitted row would be invisible to this connection, and the count would be 0.
    EXPECT_EQ(other.Select("SELECT COUNT(*) FROM tDomainNames").records->Integer(1), 1);
}

TEST_F(SqlOperationsTest, FailedExecuteShowsTheDatabaseMessageAndUndoesTheWholeText) {
    // The first statement is valid by itself, so the count of 0 below shows that its row was taken
    // back when the second failed.
    EXPECT_FALSE(app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES ('kept.com'); "
                                 "INSERT INTO tNoSuchTable VALUES (1);"));
    EXPECT_EQ(dialogs.Texts(), QStringList{"no such table: tNoSuchTable"});
    EXPECT_EQ(Count("tRegisterDomains"), 0);
}

TEST_F(SqlOperationsTest, ValuesAreBoundNotWrittenIntoTheStatement) {
    // Pasted into the statement, the second name would end the INSERT and empty tAddOnWords; the
    // count at the end shows that its 19 words are still there.
    const QString hostile[] = {"o'brien", "x'); DELETE FROM tAddOnWords; --", "100%_off", "naïve",
                               "\"quoted\""};
    for (const QString& name : hostile)
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName, lSelected) VALUES (?, ?)",
                                    {name, 1}));
    EXPECT_EQ(Column("SELECT cDomainName FROM tRegisterDomains ORDER BY ID"),
              QStringList(std::begin(hostile), std::end(hostile)));
    EXPECT_EQ(Count("tAddOnWords"), 19);
}

TEST_F(SqlOperationsTest, TextsBeginningWithU_FEFFComeBackExactly) {
    // QStringLiteral, as a QString made from a char array drops a leading U+FEFF itself.
    const QString texts[] = {QStringLiteral("\uFEFF"), QStringLiteral("\uFEFFshoes"),
                             QStringLiteral("\uFEFF\uFEFFx"), QStringLiteral("\uFEFFGr\u00fc\u00dfe"),
                             QStringLiteral("a\uFEFF")};
    for (const QString& text : texts) {
        // Every text makes the trip twice, once through a bound value and once through the
        // settings store.
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES (?)", {text}));
        ASSERT_TRUE(app->SaveSetting("Some Key", text));
        EXPECT_EQ(app->GetSetting("Some Key", "default"), text) << text.size();
    }
    EXPECT_EQ(Column("SELECT cDomainName FROM tRegisterDomains ORDER BY ID"),
              QStringList(std::begin(texts), std::end(texts)));

    // Bytes that are not whole UTF-8 read as they read without the leading character.
    auto records = app->SPTSelect("SELECT CAST(x'EFBBBF41E282' AS TEXT)");
    ASSERT_TRUE(records);
    // EF BB BF is U+FEFF, 41 is the letter A, and E2 82 is a three-byte character cut short. Qt's
    // own decoding of the last three bytes gives the expected ending.
    EXPECT_EQ(records->Text(1), QChar(0xFEFF) + QString::fromUtf8("A\xE2\x82"));
}

TEST_F(SqlOperationsTest, SelectWithoutRowsGivesAnEmptyRecordSetSilently) {
    auto records = app->SPTSelect("SELECT * FROM tDomainLists WHERE ID = ?", {42});
    // Callers can tell no rows from a failure, which gives a null pointer; a loop that runs until
    // AtEnd() does nothing here.
    ASSERT_TRUE(records);
    EXPECT_EQ(records->RecordCount(), 0);
    EXPECT_TRUE(records->AtEnd());
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(SqlOperationsTest, FailedSelectShowsTheDatabaseMessageAndGivesNoRecordSet) {
    EXPECT_EQ(app->SPTSelect("SELECT cValue FROM nowhere"), nullptr);
    EXPECT_EQ(dialogs.Texts(), QStringList{"no such table: nowhere"});
}

TEST_F(SqlOperationsTest, RecordSetMovesBothWaysAndReadsFields) {
    auto records = app->SPTSelect(
        "SELECT ID, cWord AS Word, lPrefix, NULL AS NullField, '12abc' AS Mixed FROM tAddOnWords "
        "WHERE ID <= 3 ORDER BY ID");
    ASSERT_TRUE(records);
    EXPECT_EQ(records->RecordCount(), 3);
    EXPECT_EQ(records->Position(), 1);
    // Column names are matched without regard to letter case, and an alias replaces the column's
    // own name.
    EXPECT_EQ(records->Text("word"), "products");
    EXPECT_EQ(records->Text(2), "products");
    EXPECT_EQ(records->Integer("id"), 1);
    EXPECT_FALSE(records->Boolean("LPREFIX"));
    EXPECT_EQ(records->Text("NullField"), "");
    EXPECT_EQ(records->Integer("NullField"), 0);
    // Text is read as a number from its leading digits, so 12abc gives 12.
    EXPECT_EQ(records->Integer("Mixed"), 12);
    EXPECT_EQ(records->Text("no such column"), "");
    // Fields count from 1. With five columns, 0 and 6 are outside the record and read as empty
    // text, like an unknown name.
    EXPECT_EQ(records->Text(0), "");
    EXPECT_EQ(records->Text(6), "");

    records->MoveLast();
    EXPECT_EQ(records->Text(2), "gifts");
    // One step past the last row is a position of its own, where fields read as empty. From there
    // the first step back reaches row 3 and the second row 2.
    records->MoveNext();
    EXPECT_TRUE(records->AtEnd());
    EXPECT_EQ(records->Text(2), "");
    records->MovePrevious();
    records->MovePrevious();
    EXPECT_EQ(records->Text(2), "accessories");
    records->MoveFirst();
    records->MovePrevious();
    // Before the first row both ends are reported, so a loop that tests only AtEnd() stops here
    // too. The next MoveNext() comes back to row 1.
    EXPECT_TRUE(records->BOF());
    EXPECT_TRUE(records->AtEnd());
    records->MoveNext();
    EXPECT_EQ(records->Integer(1), 1);
}

TEST_F(SqlOperationsTest, RecordSetReadsEveryKindOfValueOfEveryRow) {
    // Sorting by the fifth column puts -7 before 1, which fixes the first SELECT as the first row.
    auto records = app->SPTSelect("SELECT 2.25, x'41c3bc', '', '\u00fcber', -7, NULL UNION ALL "
                                  "SELECT -3.0, x'', 'true', '0x', 1, 'x' ORDER BY 5");
    ASSERT_TRUE(records);
    const struct {
        int field;
        QString first, second;
        qint64 firstNumber, secondNumber;
    } cases[] = {
        {1, "2.25", "-3", 2, -3},     {2, "A\u00fc", "", 0, 0}, {3, "", "true", 0, 0},
        {4, "\u00fcber", "0x", 0, 0}, {5, "-7", "1", -7, 1},    {6, "", "x", 0, 0},
    };
    // Numbers lose their fraction when read as integers, 2.25 giving 2, while -3.0 loses its
    // decimal point as text. The blob's bytes are read as UTF-8.
    for (const auto& c : cases) {
        records->MoveFirst();
        EXPECT_EQ(records->Text(c.field), c.first) << c.field;
        EXPECT_EQ(records->Integer(c.field), c.firstNumber) << c.field;
        records->MoveNext();
        EXPECT_EQ(records->Text(c.field), c.second) << c.field;
        EXPECT_EQ(records->Integer(c.field), c.secondNumber) << c.field;
    }
    // The loop ended on the second row, where field 3 holds the text true.
    EXPECT_TRUE(records->Boolean(3));
}

TEST_F(SqlOperationsTest, RepeatedStatementsUseOneCachedPreparation) {
    // The statement's text is the same in every round and only the bound value changes, so a value
    // left over from an earlier round would be stored under the wrong ID.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(
            app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES (?)", {QString::number(i)}));
    EXPECT_EQ(Count("tRegisterDomains"), 1000);
    auto records = app->SPTSelect("SELECT cDomainName FROM tRegisterDomains WHERE ID = ?", {500});
    ASSERT_TRUE(records);
    // IDs start at 1 and the names at 0, so row 500 holds 499.
    EXPECT_EQ(records->Text(1), "499");
}
