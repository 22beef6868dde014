// The row-data protocol: which rows a paint pass and the row members ask the owner for,
// and what the caches keep.
#include "tests/plugin/GridTestHost.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using gridtest::Bind;
using gridtest::RecordingGrid;
using plugin::ObjectRef;

using gridtest::RowCellText;
using gridtest::SetRowCellText;
using IntMethod = void (*)(REALobject, RBInteger);

// Writes the row number itself as text into column 2, so that a test can tell from a cell which
// row the owner was asked to fill: row 4 shows "4".
void SetRowCellTextForTest(REALobject row, int n) {
    SetRowCellText(row, 2, QString::number(n));
}

// Binds a grid member by its declaration text and calls it with one row number. The compiler can't
// check the text against IntMethod, so the text has to declare a method that takes one integer and
// returns nothing.
void Call(const char* text, const RecordingGrid& grid, int row) {
    Bind<IntMethod>(text)(grid.control, row);
}

bool RowIsStatic(const RecordingGrid& grid, int row) {
    return Bind<RBBoolean (*)(REALobject, RBInteger)>(
        "DataGrid.RowIsStatic(rowNumber as Integer) as Boolean")(grid.control, row);
}

// Reads the index object from Item(1) to Item(Count), because its positions count from 1. The
// object is adopted, so its reference is given back when the function ends.
std::vector<int> StaticRows(const RecordingGrid& grid) {
    const ObjectRef index = ObjectRef::Adopt(
        Bind<REALobject (*)(REALobject)>("DataGrid.GetStaticRows() as DataGridIndex")(grid.control));
    auto count = Bind<RBInteger (*)(REALobject)>("DataGridIndex.Count as Integer");
    auto item = Bind<RBInteger (*)(REALobject, RBInteger)>("DataGridIndex.Item(n as Integer) as Integer");
    std::vector<int> rows;
    for (int n = 1; n <= count(index.get()); ++n)
        rows.push_back(item(index.get(), n));
    // Both positions just outside the list must answer 0, which is no row number. These are EXPECT
    // checks because ASSERT can't be used in a function that returns a value.
    EXPECT_EQ(item(index.get(), 0), 0);
    EXPECT_EQ(item(index.get(), count(index.get()) + 1), 0);
    return rows;
}

// A grid of 100 rows whose owner fills column 1 of each requested row with "row N".
class RowStore : public testing::Test {
protected:
    void SetUp() override {
        // The handler is set before the first paint, so rows 1 to 5 already carry the owner's text
        // when a test starts.
        grid.onRequestRowData = [](int n, REALobject row) {
            gridtest::SetRowCellText(row, 1, QStringLiteral("row %1").arg(n));
        };
        grid.SetInteger("Rows", 100);
        grid.Paint(); // the first paint shows rows 1 to 5
        // The requests of that first paint are dropped here. Each test therefore starts with rows
        // 1 to 5 held and an empty log, and whatever RequestedRows reports later was caused by the
        // test itself.
        grid.ClearLog();
    }

    RecordingGrid grid;
};

// A second paint of the same rows asks for nothing. After the grid grows by 32, at 16 for each
// row, the next paint asks for rows 6 and 7 but not again for 1 to 5.
TEST_F(RowStore, APaintPassRequestsOnlyRowsItDoesNotHold) {
    grid.Paint();
    EXPECT_TRUE(grid.RequestedRows().empty());
    grid.State().bounds.bottom += 32; // two more rows fit
    // The new bounds are written straight into the host's state, so a property has to be set to
    // make the grid lay itself out again. The 0 fills the setter's extra word argument before the
    // value.
    Bind<void (*)(REALobject, RBWord, RBBoolean)>("DataGrid.HasHeader.Set")(grid.control, 0,
                                                                            true); // relayout
    grid.Paint();
    EXPECT_EQ(grid.RequestedRows(), (std::vector<int>{6, 7}));
}

// Uses a grid of its own, because the fixture's grid has already been painted and its log cleared.
// The second paint must add neither an event nor a request to those of the first.
TEST_F(RowStore, TheFirstPaintRaisesControlCreatedOnceAndRequestsTheVisibleRows) {
    RecordingGrid fresh;
    fresh.SetInteger("Rows", 100);
    fresh.Paint();
    fresh.Paint();
    EXPECT_EQ(fresh.Count("ControlCreated"), 1);
    EXPECT_EQ(fresh.RequestedRows(), (std::vector<int>{1, 2, 3, 4, 5}));

    // Reopened, the grid has a new row store and raises ControlCreated again.
    fresh.Close();
    fresh.Open();
    // Cleared after Open and before Paint, so the ControlCreated counted next comes from the first
    // paint after reopening. The row count of 100 survives the closing, but the rows don't: 1 to 5
    // are asked for again.
    fresh.ClearLog();
    fresh.Paint();
    EXPECT_EQ(fresh.Count("ControlCreated"), 1);
    EXPECT_EQ(fresh.Integer("Rows"), 100);
    EXPECT_EQ(fresh.RequestedRows(), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Compares a row held since the last paint with one outside the view. Row 3 comes back without a
// request; row 50 is requested by the first lookup and found by the second, so it is logged once.
TEST_F(RowStore, RowsAreFilledByTheOwnerAndCached) {
    const ObjectRef row = grid.Row(3);
    EXPECT_EQ(gridtest::RowCellText(row.get(), 1), "row 3");
    EXPECT_TRUE(grid.RequestedRows().empty()); // drawn by the last pass
    const ObjectRef far = grid.Row(50);
    const ObjectRef again = grid.Row(50);
    EXPECT_EQ(grid.RequestedRows(), (std::vector<int>{50}));
    EXPECT_EQ(gridtest::RowCellText(again.get(), 1), "row 50");
}

// Valid numbers run from 1 to the row count, so 0 and 101 lie just outside either end. With a
// count of 0 even row 1 is nil, and neither the lookups nor the paint may ask the owner for
// anything.
TEST_F(RowStore, RowsOutsideTheCountAreNil) {
    EXPECT_FALSE(grid.Row(0));
    EXPECT_FALSE(grid.Row(101));
    grid.ReQuery(0, true);
    EXPECT_FALSE(grid.Row(1));
    grid.Paint();
    EXPECT_TRUE(grid.RequestedRows().empty());
}

// Row 5 shows the normal case: invalidated, it is asked for again by the next paint. Row 4 is on
// screen too and is invalidated the same way, but being pinned it must not be asked for.
TEST_F(RowStore, InvalidatedRowsAreRequestedAgainButPinnedRowsAreNot) {
    Call("DataGrid.InvalidateRow(rowNumber as Integer)", grid, 5);
    grid.Paint();
    EXPECT_EQ(grid.RequestedRows(), (std::vector<int>{5}));

    // Without this the request for row 5 would still be in the log, and the check for no requests
    // at the end would fail.
    grid.ClearLog();
    Call("DataGrid.MakeRowStatic(rowNumber as Integer)", grid, 4);
    Call("DataGrid.InvalidateRow(rowNumber as Integer)", grid, 4);
    Call("DataGrid.InvalidateRow(rowNumber as Integer)", grid, 0);
    grid.Paint();
    EXPECT_TRUE(grid.RequestedRows().empty());
}

// Follows row 40, which the first paint didn't show, through being pinned, changed by the owner,
// made dynamic and dropped.
TEST_F(RowStore, PinningARowThatIsNotCachedRequestsItAtOnce) {
    Call("DataGrid.MakeRowStatic(rowNumber as Integer)", grid, 40);
    EXPECT_EQ(grid.RequestedRows(), (std::vector<int>{40}));
    // Pinning a pinned row, or a number outside 1 to 100, must add no request. The log therefore
    // still holds the single entry for row 40.
    Call("DataGrid.MakeRowStatic(rowNumber as Integer)", grid, 40);
    Call("DataGrid.MakeRowStatic(rowNumber as Integer)", grid, 0);
    Call("DataGrid.MakeRowStatic(rowNumber as Integer)", grid, 101);
    EXPECT_EQ(grid.RequestedRows(), (std::vector<int>{40}));
    EXPECT_TRUE(RowIsStatic(grid, 40));
    EXPECT_FALSE(RowIsStatic(grid, 0));

    // A pinned row survives passes that do not show it, and keeps the owner's changes.
    gridtest::SetRowCellText(grid.Row(40).get(), 2, "ticked");
    // The fixture's handler fills column 1 and leaves column 2 alone. If a paint dropped row 40
    // and it were requested afresh, "ticked" would be gone.
    grid.Paint();
    grid.Paint();
    EXPECT_EQ(gridtest::RowCellText(grid.Row(40).get(), 2), "ticked");
    EXPECT_EQ(grid.RequestedRows(), (std::vector<int>{40}));

    // Made dynamic again, it leaves the caches at the next pass that does not show it.
    Call("DataGrid.MakeRowDynamic(rowNumber as Integer)", grid, 40);
    EXPECT_FALSE(RowIsStatic(grid, 40));
    // MakeRowDynamic alone doesn't drop the row; this paint, which shows other rows, does. The log
    // is cleared afterwards because it still holds the request made by pinning.
    grid.Paint();
    grid.ClearLog();
    // The returned row is not used. The lookup is made for its side effect, the new request that
    // proves the row had left the caches.
    grid.Row(40);
    EXPECT_EQ(grid.RequestedRows(), (std::vector<int>{40}));
}

// The list is not sorted by row number: pinning 51, 1, 2 must list 51, 1, 2. In these cases the
// rows come back in the order they were pinned, also where their numbers lie 50 apart, as with 3,
// 53 and 103.
TEST_F(RowStore, StaticRowsAreListedInTableOrder) {
    struct Case {
        std::vector<int> pinned;
        std::vector<int> listed;
    };
    const Case cases[] = {{{1, 51, 2}, {1, 51, 2}}, {{51, 1, 2}, {51, 1, 2}}, {{3, 53, 103}, {3, 53, 103}}};
    for (const Case& c : cases) {
        // Passing true forgets the rows pinned by the case before, which would otherwise appear in
        // this list as well. The count of 200 is needed for row 103, which a grid of 100 rows
        // would not pin.
        grid.ReQuery(200, true);
        for (int row : c.pinned)
            Call("DataGrid.MakeRowStatic(rowNumber as Integer)", grid, row);
        EXPECT_EQ(StaticRows(grid), c.listed);
    }
}

// With false, ReQuery keeps pinned row 2 but still empties the selection and puts both scroll
// values at 1. It does so without a SelectionChanged event and without asking for a redraw.
TEST_F(RowStore, ReQueryKeepsOrForgetsPinnedRowsAndClearsTheSelectionSilently) {
    Call("DataGrid.MakeRowStatic(rowNumber as Integer)", grid, 2);
    auto set = Bind<void (*)(REALobject, RBInteger, RBInteger)>(
        "DataGridSelection.Set(column as Integer, row as Integer)");
    set(grid.Selection().get(), 1, 3);
    // Shows that selecting does raise the event here. Otherwise an unchanged count after ReQuery
    // would prove nothing.
    ASSERT_EQ(grid.Count("SelectionChanged"), 1);
    // A baseline for the comparison below: ReQuery must add no refresh request to those already
    // made, whatever their number.
    const int refreshes = grid.State().refreshRequests;

    grid.ReQuery(100, false);
    EXPECT_TRUE(RowIsStatic(grid, 2));
    EXPECT_EQ(gridtest::Property("DataGridSelection", "RowCount").Integer(grid.Selection().get()), 0);
    EXPECT_EQ(grid.Count("SelectionChanged"), 1);
    EXPECT_EQ(grid.Integer("VScrollValue"), 1);
    EXPECT_EQ(grid.Integer("HScrollValue"), 1);
    EXPECT_EQ(grid.State().refreshRequests, refreshes);
    EXPECT_EQ(grid.State().invalidations, 0);

    grid.ClearLog();
    // The count is set to the value it already has, so the loss of the pin comes from the setter
    // and not from a change in the number of rows.
    grid.SetInteger("Rows", 100); // the setter forgets pinned rows
    EXPECT_FALSE(RowIsStatic(grid, 2));
    EXPECT_EQ(grid.Integer("Rows"), 100);
    EXPECT_TRUE(grid.RequestedRows().empty()); // nothing is requested until the next pass
}

// Before Open the counts can be read and set, both starting at 3, but there are no rows, columns
// or pins to hand out. What is stored early must still hold after Open. A column count of 0 is
// raised to 1 by the setter.
TEST(RowStoreBeforeOpen, MembersAnswerNothingButReQueryStoresTheCount) {
    RecordingGrid grid(false);
    EXPECT_EQ(grid.Integer("Rows"), 3);
    EXPECT_EQ(grid.Integer("Cols"), 3);
    EXPECT_FALSE(grid.Row(1));
    EXPECT_FALSE(grid.Column(1));
    EXPECT_FALSE(RowIsStatic(grid, 1));
    grid.ReQuery(7, true);
    EXPECT_EQ(grid.Integer("Rows"), 7);
    grid.SetInteger("Cols", 0);
    EXPECT_EQ(grid.Integer("Cols"), 1);
    grid.Open();
    EXPECT_EQ(grid.Integer("Rows"), 7);
    EXPECT_EQ(grid.Integer("Cols"), 1);
}

// The text is set through the handle from GetDefaultCell and must show in a row nobody has filled.
// The handle thus reaches the grid's own default cell and not a copy of it.
TEST(RowStoreWithoutHandler, NewRowsShowTheColumnsDefaultCells) {
    RecordingGrid grid(true, false);
    const ObjectRef defaultCell = ObjectRef::Adopt(
        Bind<REALobject (*)(REALobject)>("DataGrid.GetDefaultCell() as DataGridCell")(grid.control));
    gridtest::Property("DataGridCell", "Text").SetString(defaultCell.get(), "template");
    EXPECT_EQ(gridtest::RowCellText(grid.Row(1).get(), 1), "template");
}

// A row of a grid with 3 columns, taken outside any event.
class OneRow : public testing::Test {
protected:
    // Has to be declared before the row: members are initialized in the order of declaration, and
    // the row is fetched from this grid. The row is also released first, as destruction runs the
    // other way.
    RecordingGrid grid{true, false};
    ObjectRef row = grid.Row(1);

    bool IsEmpty(int x) const {
        return Bind<RBBoolean (*)(REALobject, RBInteger)>("DataGridRow.IsEmpty(x as Integer) as Boolean")(
            row.get(), x);
    }
    int CellCount() const { return gridtest::Property("DataGridRow", "CellCount").Integer(row.get()); }
    int Span(int x) const {
        return Bind<RBInteger (*)(REALobject, RBInteger)>("DataGridRow.CellColSpan(x as Integer) as Integer")(
            row.get(), x);
    }
    // The suffix ".Set" on the declaration text binds the setter of the property that Span reads.
    void SetSpan(int x, int n) const {
        Bind<void (*)(REALobject, RBInteger, RBInteger)>(
            "DataGridRow.CellColSpan(x as Integer) as Integer.Set")(row.get(), x, n);
    }
};

// Three columns give four places. Column 0, a real column and one far beyond the places all read
// as empty on a new row, and writing to column 0 leaves nothing behind.
TEST_F(OneRow, HasOnePlaceMoreThanColumnsAndNoCellsOfItsOwn) {
    EXPECT_EQ(CellCount(), 4);
    for (int x : {0, 1, 9})
        EXPECT_TRUE(IsEmpty(x)) << x;
    gridtest::SetRowCellText(row.get(), 1, "a");
    EXPECT_FALSE(IsEmpty(1));
    gridtest::SetRowCellText(row.get(), 0, "ignored");
    EXPECT_EQ(gridtest::RowCellText(row.get(), 0), "");
}

// Asking for a writable cell in column 5 extends the row just far enough to hold it: the count
// goes from 4 to 5, not to 6. Column 0 yields no cell, whether for writing or for reading.
TEST_F(OneRow, AWritableCellBeyondTheColumnsCopiesTheGridTemplate) {
    const ObjectRef cell = gridtest::RowWritableCell(row.get(), 5);
    ASSERT_TRUE(cell);
    EXPECT_EQ(CellCount(), 5);
    EXPECT_FALSE(IsEmpty(5));
    EXPECT_EQ(gridtest::Property("DataGridCell", "FactoryType").Integer(cell.get()), 0);
    EXPECT_FALSE(gridtest::RowWritableCell(row.get(), 0));
    EXPECT_FALSE(gridtest::RowCell(row.get(), 0));
}

// Factory 6 is refused in a valid column, and column 0 is refused too. Column 2 with factory 3
// gives a cell that reports 3. Only that result is adopted, since the refusals return no object to
// release.
TEST_F(OneRow, RecreateCellChecksColumnAndFactory) {
    auto recreate = Bind<REALobject (*)(REALobject, RBInteger, RBInteger)>(
        "DataGridRow.RecreateCell(x as Integer,cellFactoryID as Integer) as DataGridCell");
    EXPECT_EQ(recreate(row.get(), 1, 6), nullptr);
    EXPECT_EQ(recreate(row.get(), 0, 1), nullptr);
    const ObjectRef cell = ObjectRef::Adopt(recreate(row.get(), 2, 3));
    EXPECT_EQ(gridtest::Property("DataGridCell", "FactoryType").Integer(cell.get()), 3);
}

// A covered cell reads as span 0. Span 3 on column 2 covers columns 3 and 4, the latter being the
// extra place after the three columns.
TEST_F(OneRow, ColumnSpansCoverAndUncoverTheCellsToTheRight) {
    SetSpan(2, 3);
    EXPECT_EQ(Span(2), 3);
    EXPECT_EQ(Span(3), 0);
    EXPECT_EQ(Span(4), 0);
    SetSpan(3, 2); // a covered cell keeps its place
    EXPECT_EQ(Span(3), 0);
    // Shrinking the span gives columns 3 and 4 back as single cells. Column 3 reads 1 and not 2,
    // so the span set on it while it was covered was dropped, not stored for later.
    SetSpan(2, 1);
    EXPECT_EQ(Span(3), 1);
    EXPECT_EQ(Span(4), 1);
    // Writing 0 doesn't mark a cell as covered; it reads back as 1.
    SetSpan(2, 0);
    EXPECT_EQ(Span(2), 1);
}

TEST_F(OneRow, MakeCellExtendedKeepsTheTextAndRefusesExtendedCells) {
    auto extend = Bind<REALobject (*)(REALobject, RBInteger)>(
        "DataGridRow.MakeCellExtended(x as Integer) as DataGridCell");
    gridtest::SetRowCellText(row.get(), 1, "keep");
    const ObjectRef cell = ObjectRef::Adopt(extend(row.get(), 1));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(gridtest::Property("DataGridCell", "IsExtended").Boolean(cell.get()));
    EXPECT_EQ(gridtest::RowCellText(row.get(), 1), "keep");
    // The cell is extended by now, so a second call returns nothing instead of the existing cell.
    // Column 0 is refused in the same way.
    EXPECT_EQ(extend(row.get(), 1), nullptr);
    EXPECT_EQ(extend(row.get(), 0), nullptr);
}

class ColumnList : public testing::Test {
protected:
    RecordingGrid grid{true, false};

    QString Header(int x) const {
        const ObjectRef column = grid.Column(x);
        const ObjectRef header =
            ObjectRef::Adopt(gridtest::Property("DataGridColumn", "Header").Object(column.get()));
        return gridtest::Property("DataGridCell", "Text").String(header.get());
    }
    // The StringRef owns the new string and holds it until the call has returned, then releases
    // it.
    void InsertCol(int where, const char* label) const {
        const plugin::StringRef text = plugin::StringRef::Adopt(plugin::StringFromQString(label));
        Bind<void (*)(REALobject, RBInteger, REALstring)>(
            "DataGrid.InsertCol(Where as Integer,NewLabel as String)")(grid.control, where, text.get());
    }
};

// The label is the character with code 64 + column: column 1 gives 65, "A", and 26 gives 90, "Z".
// It doesn't go on with double letters, so 27 gives 91, "[", and 100 gives 164. From column 101 on
// the header is empty.
TEST_F(ColumnList, NewColumnsAreNamedByLetterUpToTheHundredth) {
    grid.SetInteger("Cols", 102);
    EXPECT_EQ(Header(1), "A");
    EXPECT_EQ(Header(3), "C");
    EXPECT_EQ(Header(26), "Z");
    EXPECT_EQ(Header(27), "[");
    EXPECT_EQ(Header(100), QString(QChar(164)));
    EXPECT_EQ(Header(101), "");
    EXPECT_EQ(Header(102), "");
}

TEST_F(ColumnList, InsertAndRemoveKeepCachedSpansConsistent) {
    grid.SetInteger("Cols", 5);
    // The row is fetched once, before the columns change, and read through the same handle after
    // each change. The grid therefore has to adjust the rows it already holds.
    const ObjectRef row = grid.Row(1);
    auto setSpan = Bind<void (*)(REALobject, RBInteger, RBInteger)>(
        "DataGridRow.CellColSpan(x as Integer) as Integer.Set");
    auto span =
        Bind<RBInteger (*)(REALobject, RBInteger)>("DataGridRow.CellColSpan(x as Integer) as Integer");
    // Columns 1 to 3 now form one piece. Removing covered column 3 leaves a span of 2; removing
    // column 1 then takes the head away, and the old column 2 moves to the front with span 1.
    setSpan(row.get(), 1, 3);
    auto remove = Bind<void (*)(REALobject, RBInteger)>("DataGrid.RemoveCol(Where as Integer)");
    remove(grid.control, 3); // a covered column: the span shrinks
    EXPECT_EQ(span(row.get(), 1), 2);
    EXPECT_EQ(grid.Integer("Cols"), 4);
    remove(grid.control, 1); // the head of the span: the covered cell becomes normal
    EXPECT_EQ(span(row.get(), 1), 1);
    // There is no column 9, so the call does nothing and three columns remain. InsertCol ignores
    // the same number below.
    remove(grid.control, 9);
    EXPECT_EQ(grid.Integer("Cols"), 3);

    InsertCol(1, "new");
    EXPECT_EQ(Header(1), "new");
    EXPECT_EQ(grid.Integer("Cols"), 4);
    InsertCol(9, "ignored");
    EXPECT_EQ(grid.Integer("Cols"), 4);
}

} // namespace

namespace {

// Tries a column below the range, a row below it and a row above it in a grid of 4 rows that is
// never painted. The final log holds just row 4, so the refused lookups asked the owner for
// nothing, and the text and the cell of row 4 shared one request.
TEST(GridCells, CellAndCellTextCheckBothCoordinates) {
    RecordingGrid grid;
    grid.onRequestRowData = [](int n, REALobject row) { SetRowCellTextForTest(row, n); };
    grid.SetInteger("Rows", 4);
    auto cell = Bind<REALobject (*)(REALobject, RBInteger, RBInteger)>(
        "DataGrid.Cell(x as integer, y as integer) as DataGridCell");
    auto cellText = Bind<REALstring (*)(REALobject, RBInteger, RBInteger)>(
        "DataGrid.CellText(x as integer, y as integer) as String");
    for (auto [x, y] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 5}}) {
        EXPECT_EQ(cell(grid.control, x, y), nullptr) << x << "," << y;
        EXPECT_EQ(gridtest::Text(cellText(grid.control, x, y)), "") << x << "," << y;
    }
    EXPECT_EQ(gridtest::Text(cellText(grid.control, 2, 4)), "4");
    const ObjectRef found = ObjectRef::Adopt(cell(grid.control, 2, 4));
    EXPECT_EQ(gridtest::Property("DataGridCell", "Text").String(found.get()), "4");
    EXPECT_EQ(grid.RequestedRows(), (std::vector<int>{4}));
}

// The same getter yields a cell once a grid is open; before that, all three must return no object.
TEST(GridCells, TemplatesAreNoneBeforeTheGridOpens) {
    RecordingGrid grid(false);
    for (const char* text :
         {"DataGrid.GetDefaultCell() as DataGridCell", "DataGrid.GetDefaultStyle() as DataGridStyle",
          "DataGrid.GetHeaderDefaultStyle() as DataGridStyle"})
        EXPECT_EQ(Bind<REALobject (*)(REALobject)>(text)(grid.control), nullptr) << text;
}

// A row constructed for an open grid gets its shape, 3 columns plus one place, but doesn't join
// its table: text written to it must not appear in the grid's row 1.
TEST(DetachedRows, TheRowConstructorMakesARowOfTheOpenGridsShape) {
    RecordingGrid open(true, false);
    RecordingGrid closed(false, false);
    auto construct = Bind<void (*)(REALobject, REALobject)>("DataGridRow.Constructor(owner as DataGrid)");
    const ObjectRef detached = gridtest::NewObject("DataGridRow");
    construct(detached.get(), open.control);
    EXPECT_EQ(gridtest::Property("DataGridRow", "CellCount").Integer(detached.get()), 4);
    SetRowCellText(detached.get(), 1, "elsewhere");
    EXPECT_EQ(RowCellText(open.Row(1).get(), 1), "");

    // A grid that isn't open gives the row no places at all. Reading such a row must still work
    // and answer empty.
    const ObjectRef empty = gridtest::NewObject("DataGridRow");
    construct(empty.get(), closed.control);
    EXPECT_EQ(gridtest::Property("DataGridRow", "CellCount").Integer(empty.get()), 0);
    EXPECT_TRUE(Bind<RBBoolean (*)(REALobject, RBInteger)>("DataGridRow.IsEmpty(x as Integer) as Boolean")(
        empty.get(), 1));
    EXPECT_EQ(RowCellText(empty.get(), 1), "");
}

} // namespace
