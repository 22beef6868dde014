// The record-set-bound grid.
#include "core/RecordSet.h"
#include "engine/REALSQLDataGrid.h"
#include "platform/LongOperation.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTimer>

namespace {

// Builds a one-column set whose rows are numbered from 1, so the text of a row names its own
// position: row 40 holds "r40". A count of 0 gives a set with the column and no rows.
std::shared_ptr<RecordSet> Numbers(int count, const QString& prefix = QStringLiteral("r")) {
    auto records = std::make_shared<RecordSet>(QStringList{"name"});
    for (int i = 1; i <= count; ++i) {
        records->AddText((prefix + QString::number(i)).toStdString());
        records->EndRow();
    }
    return records;
}

class RecordSetGridTest : public testing::Test {
protected:
    void SetUp() override {
        grid.SetInteger("Cols", 1);
        // Each request logs the position the record set stands on, so raised shows which rows were
        // asked for and in what order. The handler is in place before Open and reads whichever set
        // the grid passes in, so it also serves a later binding.
        grid.RequestRowData = [this](plugin::DataGridRow& row, RecordSet& records) {
            raised.append(records.Position());
            row.CellText(1, records.Text(1));
        };
        grid.Open();
    }
    REALSQLDataGrid grid;
    QList<int> raised;
};

} // namespace

TEST_F(RecordSetGridTest, BindingSetsTheRowCountAndRowsAreFilledOnDemand) {
    grid.SetDataSource(Numbers(50));
    EXPECT_EQ(grid.Rows(), 50);
    raised.clear(); // whatever a refresh after the binding asked for
    EXPECT_EQ(grid.Row(40).CellText(1), "r40");
    EXPECT_EQ(grid.Row(12).CellText(1), "r12");
    EXPECT_EQ(grid.Row(40).CellText(1), "r40"); // cached: not raised again
    EXPECT_EQ(grid.Row(49).CellText(1), "r49");
    // Going from 40 back to 12 shows that rows can be asked for in either direction. Four reads
    // give three entries, because the second read of row 40 raises nothing.
    EXPECT_EQ(raised, (QList<int>{40, 12, 49}));
    EXPECT_EQ(grid.Position(), 49);
}

TEST_F(RecordSetGridTest, NoRecordSetKeepsTheBindingAndAnEmptyOneShowsNoRows) {
    grid.SetDataSource(Numbers(3));
    EXPECT_EQ(grid.Row(3).CellText(1), "r3");
    // Binding null is ignored: the row count, the position and the readable rows all stay those of
    // the three-row set. An empty set, bound further down, does replace it.
    grid.SetDataSource(nullptr);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Position(), 3);
    EXPECT_EQ(grid.Row(3).CellText(1), "r3");
    raised.clear();
    grid.SetDataSource(Numbers(0));
    EXPECT_EQ(grid.Rows(), 0);
    // Row 1 is already past the end of an empty set, so the grid hands back a null row and must
    // not ask the handler for data.
    EXPECT_TRUE(grid.Row(1).IsNull());
    EXPECT_TRUE(raised.isEmpty());
}

TEST_F(RecordSetGridTest, RebindingForgetsCachedRows) {
    grid.SetDataSource(Numbers(5, "old"));
    EXPECT_EQ(grid.Row(2).CellText(1), "old2");
    grid.SetDataSource(Numbers(5, "new"));
    // A new binding starts again at its first record. Row 2 was filled from the old set, so
    // reading "new2" proves that its cached text was dropped.
    EXPECT_EQ(grid.Position(), 1);
    EXPECT_EQ(grid.Row(2).CellText(1), "new2");
}

TEST_F(RecordSetGridTest, BindingDuringTheWalkNeverStepsPastTheEnd) {
    grid.SetDataSource(Numbers(1000));
    // While the walk to row 900 yields, a shorter result is bound.
    QTimer::singleShot(0, [this] { grid.SetDataSource(Numbers(10, "short")); });
    // The zero timer can run only when events are processed, which happens inside this call. The
    // row returned is not checked, since the set now bound ends at row 10.
    grid.Row(900);
    EXPECT_EQ(grid.Rows(), 10);
    EXPECT_LE(grid.Position(), 10);
    EXPECT_EQ(grid.Row(10).CellText(1), "short10");
}

TEST_F(RecordSetGridTest, AStoppedWalkYieldsNoMoreAndStillFillsItsRow) {
    grid.SetDataSource(Numbers(1000));
    raised.clear();
    bool yieldedAfterTheStop = false;
    // The outer timer fires at a yield of the walk, stops the running operation and queues a
    // second timer. That one can set the flag before Row returns only if the walk yields once
    // more.
    QTimer::singleShot(0, [&] {
        platform::LongOperation::StopRunning();
        QTimer::singleShot(0, [&] { yieldedAfterTheStop = true; });
    });
    EXPECT_EQ(grid.Row(900).CellText(1), "r900");
    EXPECT_FALSE(yieldedAfterTheStop);
    // The 899 rows passed on the way are stepped over without being filled; data is requested for
    // the target row alone.
    EXPECT_EQ(raised, QList<int>{900});
    // Lets the inner timer run while the local it captures by reference still exists. Left in the
    // queue, it would write to a dead variable.
    QCoreApplication::processEvents();
}
