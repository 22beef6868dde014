// A view read a page at a time by the IDs of its rows: each row is found on its page in the
// order given, a page is read once while it is kept, the pages asked for least lately make room
// for new ones, and a page deep in the view costs what the first one costs.
#include "core/RecordPages.h"
#include "tests/support/AppFixture.h"

class RecordPagesTest : public AppFixture {
protected:
    RecordPagesTest() : AppFixture(Start::Opened) {}
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(app->SPTExecute("CREATE TABLE tNumbers (ID INTEGER PRIMARY KEY, nValue INTEGER)"));
        ASSERT_TRUE(
            app->SPTExecute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                            "INSERT INTO tNumbers (ID, nValue) SELECT i, 1001 - i FROM n"));
    }
    // The rows in the order of their values: IDs 1000 down to 1.
    RecordPages Pages() {
        std::vector<std::int64_t> ids;
        for (std::int64_t id = 1000; id >= 1; --id)
            ids.push_back(id);
        return RecordPages(*app->oDB, "tNumbers", "ID, nValue",
                           std::make_shared<const std::vector<std::int64_t>>(std::move(ids)));
    }
};

TEST_F(RecordPagesTest, EachRowIsReadFromItsPage) {
    RecordPages pages = Pages();
    const int page = RecordPages::kPageRows;
    const int lastPage = 1000 % page;
    const struct {
        int row;
        int rowsReadAfter; // pages once read are kept
    } cases[] = {
        {1, page}, {page, page}, {page + 1, 2 * page}, {1000, 2 * page + lastPage}, {2, 2 * page + lastPage}};
    for (const auto& c : cases) {
        const std::shared_ptr<RecordSet> records = pages.At(c.row);
        ASSERT_TRUE(records) << c.row;
        EXPECT_EQ(records->Integer(2), c.row) << c.row;
        EXPECT_EQ(pages.RowsRead(), c.rowsReadAfter) << c.row;
    }
    EXPECT_EQ(pages.RecordCount(), 1000);
    EXPECT_FALSE(pages.At(0));
    EXPECT_FALSE(pages.At(1001));
}

// Rows changed after the IDs were read keep their places and show what is stored; a row that
// has gone leaves an empty row in its place, so that the rows after it keep theirs.
TEST_F(RecordPagesTest, RowsKeepTheirPlacesWhenTheTableChanges) {
    RecordPages pages = Pages();
    ASSERT_TRUE(app->SPTExecute("UPDATE tNumbers SET nValue = -nValue WHERE ID = 999"));
    ASSERT_TRUE(app->SPTExecute("DELETE FROM tNumbers WHERE ID = 998"));
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tNumbers (ID, nValue) VALUES (1001, 0)"));
    const struct {
        int row;
        QString id;
        QString value;
    } cases[] = {{1, "1000", "1"}, {2, "999", "-2"}, {3, "", ""}, {4, "997", "4"}, {1000, "1", "1000"}};
    for (const auto& c : cases) {
        const std::shared_ptr<RecordSet> records = pages.At(c.row);
        ASSERT_TRUE(records) << c.row;
        EXPECT_EQ(records->Text(1), c.id) << c.row;
        EXPECT_EQ(records->Text(2), c.value) << c.row;
    }
    EXPECT_EQ(pages.RecordCount(), 1000);
}

TEST_F(RecordPagesTest, ADeepPageCostsWhatTheFirstOneCosts) {
    RecordPages pages = Pages();
    auto stepsFor = [&](int row) {
        const std::int64_t before = app->oDB->QuerySteps();
        EXPECT_TRUE(pages.At(row)) << row;
        return app->oDB->QuerySteps() - before;
    };
    const std::int64_t top = stepsFor(1);
    EXPECT_GT(top, 0);
    EXPECT_LE(stepsFor(500), top);
    EXPECT_LE(stepsFor(1000 - RecordPages::kPageRows), top);
}

TEST_F(RecordPagesTest, PagesAskedForLeastLatelyMakeRoom) {
    RecordPages pages = Pages();
    const int page = RecordPages::kPageRows;
    for (int p = 0; p < 20; ++p) // more pages than are kept; the first is asked for again each time
        ASSERT_TRUE(pages.At(p * page + 1) && pages.At(1));
    const int read = pages.RowsRead();
    EXPECT_EQ(read, 20 * page);
    pages.At(1);
    EXPECT_EQ(pages.RowsRead(), read); // still kept
    pages.At(page + 1);
    EXPECT_EQ(pages.RowsRead(), read + page); // made room long ago, read again
}
