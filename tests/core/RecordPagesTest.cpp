// A query read a page at a time: each row is found on its page, a page is read once while it is
// kept, and the pages asked for least lately make room for new ones.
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
    RecordPages Pages(int rowCount) {
        return RecordPages(*app->oDB, "SELECT ID, nValue FROM tNumbers WHERE nValue > ? ORDER BY nValue", {0},
                           rowCount);
    }
};

TEST_F(RecordPagesTest, EachRowIsReadFromItsPage) {
    RecordPages pages = Pages(1000);
    const int page = RecordPages::pageRows;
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
    EXPECT_FALSE(pages.At(0));
    EXPECT_FALSE(pages.At(1001));
    // A count larger than the rows (rows removed since it was taken) gives no record past them.
    RecordPages stale = Pages(1010);
    EXPECT_FALSE(stale.At(1005));
}

TEST_F(RecordPagesTest, PagesAskedForLeastLatelyMakeRoom) {
    RecordPages pages = Pages(1000);
    const int page = RecordPages::pageRows;
    for (int p = 0; p < 20; ++p) // more pages than are kept; the first is asked for again each time
        ASSERT_TRUE(pages.At(p * page + 1) && pages.At(1));
    const int read = pages.RowsRead();
    EXPECT_EQ(read, 20 * page);
    pages.At(1);
    EXPECT_EQ(pages.RowsRead(), read); // still kept
    pages.At(page + 1);
    EXPECT_EQ(pages.RowsRead(), read + page); // made room long ago, read again
}
