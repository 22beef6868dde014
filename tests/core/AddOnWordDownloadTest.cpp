// The download of the publisher's add-on words against a loopback stub of the service.
#include "tests/support/AppFixture.h"
#include "tests/support/HttpStub.h"
#include "tests/support/QtPrinting.h"

using namespace std::chrono_literals;

// Checks DownloadAddOnWords end to end: a loopback stub plays the service, and the results are
// read back from the database with SQL. A test sets the stub's reply through Serve or Answer, or
// installs its own handler, then runs the download and compares Words() and Categories() with what
// should be stored. The reply has to be set before the download starts. The dialogs list shows
// whether the user was told anything: failures of the service stay silent, while database errors
// appear there.
class AddOnWordDownloadTest : public AppFixture {
protected:
    AddOnWordDownloadTest() : AppFixture(Start::Opened) {}

    void SetUp() override {
        // The base SetUp runs first, because the next line needs a live app to point at the stub.
        AppFixture::SetUp();
        app->cBaseURL = stub.Url("/Vantrel/Vantreltest.php");
    }

    // Wraps the records in the tag pair a real answer has. The opening tag is exactly 21
    // characters long, the length the import drops unread.
    void Serve(const QByteArray& payload) {
        Answer("<selectAllAddonWords>" + payload + "</selectAllAddonWords>");
    }
    void Answer(const QByteArray& answer) {
        // The answer is captured by value, because the handler runs during the download, after
        // this method has returned.
        stub.SetHandler([answer](const HttpStub::Request&) { return HttpStub::Reply::Text(answer); });
    }
    // Gives one string per word, with the two flags appended without a separator: "shoes" in
    // "Footwear" with prefix 1 and suffix 0 reads "Footwear:shoes10". Rows with an ID up to 19 are
    // the seed words and are left out.
    QStringList Words() {
        return Column("SELECT c.cName || ':' || w.cWord || w.lPrefix || w.lSuffix FROM tAddOnWords w "
                      "JOIN tCategories c ON c.CategoryID = w.CategoryID WHERE w.ID > 19 ORDER BY w.ID");
    }
    QStringList Categories() { return Column("SELECT cName FROM tCategories ORDER BY CategoryID"); }

    HttpStub stub;
};

TEST_F(AddOnWordDownloadTest, PostsTheActionAndStoresNewCategoriesAndWords) {
    Serve("shoes|Footwear|1|0<br>boots|Footwear|0|1<br>gifts|Default|0|1<br>gifts|Footwear|1|1");
    app->DownloadAddOnWords(5s);

    ASSERT_EQ(stub.Requests().size(), 1u);
    EXPECT_EQ(stub.Requests()[0].method, "POST");
    EXPECT_EQ(stub.Requests()[0].Path(), "/Vantrel/Vantreltest.php");
    EXPECT_EQ(stub.Requests()[0].FormField("cAction"), "selectAllAddonWords");
    EXPECT_EQ(Categories(), (QStringList{"Default", "Footwear"}));
    // "gifts" is a seed word of "Default" already; in "Footwear" it is new.
    EXPECT_EQ(Words(), (QStringList{"Footwear:shoes10", "Footwear:boots01", "Footwear:gifts11"}));
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(AddOnWordDownloadTest, RunningAgainAddsOnlyWhatIsMissing) {
    // The second record differs in case and the third also in blanks around the category. Both
    // have to match the first, whose flags 1 and 0 stay as stored.
    Serve("shoes|Footwear|1|0<br>SHOES|footwear|1|1<br>Shoes|  Footwear  |0|0");
    app->DownloadAddOnWords(5s);
    app->DownloadAddOnWords(5s);
    EXPECT_EQ(Categories(), (QStringList{"Default", "Footwear"}));
    EXPECT_EQ(Words(), QStringList{"Footwear:shoes10"});
}

TEST_F(AddOnWordDownloadTest, RecordsAreCleanedAndEmptyOnesSkipped) {
    // Punctuation and the accented letter are dropped, but the apostrophe is kept. "!!!" leaves no
    // word and "***" no category, so those records are skipped without ending the import.
    // "last|Deals" has no flags, and both count as 0.
    Serve("  half-price |Deals!|1|1<br>!!!|Deals|1|0<br>ok|***|1|0<br>caf\u00e9 "
          "bar|Deals|0|1<br>it's|Deals|1|1<br>"
          "x'); DROP TABLE tAddOnWords;--|Deals|0|0<br>last|Deals");
    app->DownloadAddOnWords(5s);
    // Blanks inside and around a field stay; only the record as a whole is trimmed.
    EXPECT_EQ(Words(), (QStringList{"Deals:halfprice 11", "Deals:caf bar01", "Deals:it's11",
                                    "Deals:x' DROP TABLE tAddOnWords00", "Deals:last00"}));
}

TEST_F(AddOnWordDownloadTest, AnswersThatStoreNothing) {
    const struct {
        const char* name;
        QByteArray answer;
    } cases[] = {
        {"not recognized", "<selectAllAddonWords>Not Recognized</selectAllAddonWords>"},
        {"not recognized in other case", "<selectAllAddonWords>NOT RECOGNIZED</selectAllAddonWords>"},
        {"empty payload", "<selectAllAddonWords></selectAllAddonWords>"},
        {"no closing tag", "<selectAllAddonWords>shoes|Footwear|1|0"},
        {"empty answer", ""},
        {"error page", "<html>Internal Server Error</html>"},
    };
    // The cases share one database, so a row stored by one would also fail those after it.
    for (const auto& c : cases) {
        Answer(c.answer);
        app->DownloadAddOnWords(5s);
        EXPECT_EQ(Words(), QStringList()) << c.name;
        EXPECT_EQ(Categories(), QStringList{"Default"}) << c.name;
    }
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(AddOnWordDownloadTest, LongCategoriesAndWordsAreFoundAgain) {
    const struct { int wordLength, categoryLength; } cases[] = {{60000, 5}, {5, 60000}, {60000, 60000}};
    for (const auto& c : cases) {
        Restart(File::Remove);
        // Restart replaces the app, so the stub's address has to be set again.
        app->cBaseURL = stub.Url("/Vantrel/Vantreltest.php");
        dialogs.Clear();
        const QByteArray word(c.wordLength, 'w');
        const QByteArray category(c.categoryLength, 'c');
        // The second record is the first in capitals with the flags swapped. It has to be
        // recognized at full length, so only the row with flags "10" remains; the first case gives
        // "5:6000010".
        Serve(word + "|" + category + "|1|0<br>" + word.toUpper() + "|" + category.toUpper() + "|0|1");
        app->DownloadAddOnWords(5s);
        app->DownloadAddOnWords(5s);
        // Lengths only, so that a failure does not print the texts.
        EXPECT_EQ(Column("SELECT LENGTH(c.cName) || ':' || LENGTH(w.cWord) || w.lPrefix || w.lSuffix "
                         "FROM tAddOnWords w JOIN tCategories c ON c.CategoryID = w.CategoryID "
                         "WHERE w.ID > 19"),
                  QStringList{QString("%1:%2%3").arg(c.categoryLength).arg(c.wordLength).arg("10")});
        EXPECT_EQ(Count("tCategories"), 2);
        EXPECT_TRUE(dialogs.Requests().empty()) << dialogs.Texts().join('\n').left(200).toStdString();
    }
}

TEST_F(AddOnWordDownloadTest, FirstEmptyRecordEndsTheImport) {
    Serve("one|A|1|0<br>two|A|1|0<br><br>three|A|1|0");
    app->DownloadAddOnWords(5s);
    EXPECT_EQ(Words(), (QStringList{"A:one10", "A:two10"}));

    // The closing <br> leaves an empty last record, which must not cost the one before it: "four"
    // joins the two words already stored.
    Serve("four|A|1|0<br>");
    app->DownloadAddOnWords(5s);
    EXPECT_EQ(Words().size(), 3);
}

TEST_F(AddOnWordDownloadTest, TheFirst21CharactersAreDroppedUnread) {
    // This opening is 22 characters long, so the import starts at ">word", and cleaning then
    // removes the ">" as it does other punctuation.
    Answer("<wrongTagOf21Chars...>word|B|0|1</selectAllAddonWords>");
    app->DownloadAddOnWords(5s);
    EXPECT_EQ(Words(), QStringList{"B:word01"});
}

TEST_F(AddOnWordDownloadTest, ReadsAtMostTenThousandRecords) {
    QByteArrayList records;
    for (int i = 0; i < 10001; ++i)
        records << "w" + QByteArray::number(i) + "|Many|0|1";
    Serve(records.join("<br>"));
    app->DownloadAddOnWords(20s);
    EXPECT_EQ(Column("SELECT COUNT(*) FROM tAddOnWords WHERE ID > 19"), QStringList{"10000"});
    // Numbering starts at 0, so "w10000" is the 10001st record and the first past the limit.
    EXPECT_EQ(Column("SELECT COUNT(*) FROM tAddOnWords WHERE cWord = 'w10000'"), QStringList{"0"});
}

TEST_F(AddOnWordDownloadTest, ServiceThatFailsStoresNothingAndSaysNothing) {
    const QByteArray valid = "<selectAllAddonWords>shoe|Sports|0|1</selectAllAddonWords>";
    // A good record comes before the 5 MiB filler, so storing even the part that arrived within
    // the limit would show up in Words().
    const QByteArray overLimit = "<selectAllAddonWords>shoe|Sports|0|1<br>" + QByteArray(5 << 20, 'x') +
                                 "|Sports|0|1</selectAllAddonWords>";
    // The first two get a short timeout, since a stub that never answers uses all of it. The
    // others get 5 seconds, so that the status or the size decides and not the clock.
    const std::pair<HttpStub::Reply, std::chrono::milliseconds> failures[] = {
        {HttpStub::Reply::CloseAtOnce(), 300ms},
        {HttpStub::Reply::NeverAnswer(), 300ms},
        {HttpStub::Reply::Text(valid, 500), 5s},
        {HttpStub::Reply::Text(overLimit), 5s},
    };
    for (const auto& [reply, timeout] : failures) {
        stub.SetHandler([reply](const HttpStub::Request&) { return reply; });
        app->DownloadAddOnWords(timeout);
    }
    // Here the stub is bypassed: nothing is expected to listen on this port, so the connection
    // itself fails.
    app->cBaseURL = "http://127.0.0.1:9/Vantrel/Vantreltest.php";
    app->DownloadAddOnWords(2s);
    EXPECT_EQ(Words(), QStringList());
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(AddOnWordDownloadTest, DatabaseErrorIsShownAndTheNextRecordIsTried) {
    Serve("one|A|1|0<br>two|A|1|0");
    // Words can no longer be inserted; categories still can.
    ASSERT_TRUE(app->SPTExecute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tAddOnWords BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    app->DownloadAddOnWords(5s);
    EXPECT_EQ(dialogs.Texts(), (QStringList{"refused", "refused"}));
    // Category "A" is stored before its first word is tried, and the refused insert does not take
    // it back.
    EXPECT_EQ(Categories(), (QStringList{"Default", "A"}));
}
