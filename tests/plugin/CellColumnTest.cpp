// DataGridCell and DataGridColumn handles: what each cell kind exposes, the bit widths
// values are kept in, and how shared templates behave.
#include "tests/plugin/GridTestHost.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using gridtest::Bind;
using gridtest::Property;
using gridtest::RecordingGrid;
using plugin::ObjectRef;

// Looks the property up by class and name, then calls it on the raw pointer; the ObjectRef keeps
// the object alive during the call. The five helpers that follow use the same pattern, so a name
// must match the one the class registers.
int CellInt(const ObjectRef& cell, const char* name) {
    return Property("DataGridCell", name).Integer(cell.get());
}
void SetCellInt(const ObjectRef& cell, const char* name, int v) {
    Property("DataGridCell", name).SetInteger(cell.get(), v);
}
bool CellBool(const ObjectRef& cell, const char* name) {
    return Property("DataGridCell", name).Boolean(cell.get());
}
void SetCellBool(const ObjectRef& cell, const char* name, bool v) {
    Property("DataGridCell", name).SetBoolean(cell.get(), v);
}
int ColumnInt(const ObjectRef& column, const char* name) {
    return Property("DataGridColumn", name).Integer(column.get());
}
void SetColumnInt(const ObjectRef& column, const char* name, int v) {
    Property("DataGridColumn", name).SetInteger(column.get(), v);
}

// A grid whose column 1 makes cells of a chosen kind; Cell() is a new cell of that kind.
class Cells : public testing::Test {
protected:
    // The factory is set on the column before a row is fetched, because the cell gets its kind
    // when it is made. The pre-increment asks for rows 1, 2, 3 and so on, so no call meets a row
    // this fixture already filled under another factory. The caller must first set Rows high
    // enough for the cells it wants.
    ObjectRef CellOfKind(int factory) {
        const ObjectRef column = grid.Column(1);
        SetColumnInt(column, "CellFactoryID", factory);
        const ObjectRef row = grid.Row(++rowNumber);
        return gridtest::RowWritableCell(row.get(), 1);
    }

    RecordingGrid grid{true, false};
    int rowNumber = 0;
};

// One row of expectations for a factory number. CellFactoryID is set on the column and FactoryType
// is read from the cell, so the two are listed apart although they agree in all six cases.
struct GatingCase {
    int factory;
    int factoryType;
    bool extended;
    bool hasBorders;
    bool hasMax;
    bool hasCheck;
};

// Writes each state to a cell of every kind and reads it back. A kind without that state must drop
// the write and answer 0 or false, rather than fail or keep the value.
TEST_F(Cells, MembersActOnlyOnKindsThatHaveTheState) {
    grid.SetInteger("Rows", 20);
    const GatingCase cases[] = {
        {0, 0, false, false, false, false}, {1, 1, true, true, false, false},
        {2, 2, false, false, true, false},  {3, 3, true, true, false, true},
        {4, 4, true, true, false, true},    {5, 5, true, true, false, false},
    };
    for (const GatingCase& c : cases) {
        SCOPED_TRACE(c.factory);
        const ObjectRef cell = CellOfKind(c.factory);
        EXPECT_EQ(CellInt(cell, "FactoryType"), c.factoryType);
        EXPECT_EQ(CellBool(cell, "IsExtended"), c.extended);
        SetCellBool(cell, "BorderLeft", true);
        EXPECT_EQ(CellBool(cell, "BorderLeft"), c.hasBorders);
        SetCellInt(cell, "Max", 50);
        // Only kind 2 has a maximum, so it reads back 50 and the other five read 0.
        EXPECT_EQ(CellInt(cell, "Max"), c.hasMax ? 50 : 0);
        SetCellBool(cell, "Checked", true);
        EXPECT_EQ(CellBool(cell, "Checked"), c.hasCheck);
        SetCellInt(cell, "Value", 7);
        // The condition groups as (hasCheck || hasMax) ? 7 : 0, so kinds 2, 3 and 4 keep the 7
        // while 0, 1 and 5 answer 0.
        EXPECT_EQ(CellInt(cell, "Value"), c.hasCheck || c.hasMax ? 7 : 0);
        // The width has not been written here, so 1 is the starting width of a kind with borders.
        EXPECT_EQ(CellInt(cell, "BorderWidth"), c.hasBorders ? 1 : 0);
    }
}

TEST_F(Cells, ValuesKeepTheirBitWidths) {
    grid.SetInteger("Rows", 5);
    const ObjectRef box = CellOfKind(3);
    struct Width {
        const char* name;
        int written;
        int read;
    };
    // Each pair shows what survives the cut. In eight unsigned bits 300 - 256 = 44 and -1 reads as
    // 255; in eight signed bits 200 - 256 = -56 and 130 - 256 = -126. In sixteen bits 70000 -
    // 65536 = 4464 and 65538 - 65536 = 2.
    const Width widths[] = {
        {"TopIndent", 300, 44},     {"LeftIndent", 256 + 7, 7},   {"RightIndent", -1, 255},
        {"Alignment", 200, -56},    {"BorderWidth", 70000, 4464}, {"ControlLeftIndent", 130, -126},
        {"ControlTopIndent", 5, 5}, {"Value", 65538, 2},
    };
    for (const Width& w : widths) {
        SetCellInt(box, w.name, w.written);
        EXPECT_EQ(CellInt(box, w.name), w.read) << w.name;
    }
}

TEST_F(Cells, CheckedFollowsTheValueOfTheCheckBox) {
    grid.SetInteger("Rows", 5);
    const ObjectRef box = CellOfKind(3);
    // Any value but 0 should count as checked, so 2 is used instead of 1. Setting Checked then
    // stores exactly 1 and does not leave the 2 in place.
    SetCellInt(box, "Value", 2);
    EXPECT_TRUE(CellBool(box, "Checked"));
    SetCellBool(box, "Checked", true);
    EXPECT_EQ(CellInt(box, "Value"), 1);
    SetCellBool(box, "Enabled", false);
    EXPECT_FALSE(CellBool(box, "Enabled"));
}

TEST_F(Cells, BorderColourGoesThroughTheColourRule) {
    grid.SetInteger("Rows", 5);
    const ObjectRef cell = CellOfKind(1);
    // The three bytes differ, so swapping red and blue would show up as 0x0080FF.
    Property("DataGridCell", "BorderColor").SetInteger(cell.get(), 0xFF8000);
    EXPECT_EQ(Property("DataGridCell", "BorderColor").Integer(cell.get()), 0xFF8000);
    Property("DataGridCell", "BorderColor").SetInteger(cell.get(), 0x123456);
    EXPECT_EQ(Property("DataGridCell", "BorderColor").Integer(cell.get()), 0x123456);
}

TEST_F(Cells, FactoriesShiftTheTextOfCheckBoxesInEightBits) {
    grid.SetInteger("Rows", 5);
    const ObjectRef column = grid.Column(1);
    // The getter hands over a reference, which Adopt takes so that it is released at the end of
    // the test. New cells of the column start from this template cell.
    const ObjectRef templ = ObjectRef::Adopt(Property("DataGridColumn", "DefaultCell").Object(column.get()));
    SetCellInt(templ, "LeftIndent", 4);
    EXPECT_EQ(CellInt(CellOfKind(0), "LeftIndent"), 4);
    // A check box of kind 3 adds 19 to the template's indent (4 + 19 = 23) and kind 4 adds 16 (4 +
    // 16 = 20), while kind 0 takes it unchanged.
    EXPECT_EQ(CellInt(CellOfKind(3), "LeftIndent"), 23);
    EXPECT_EQ(CellInt(CellOfKind(4), "LeftIndent"), 20);
    SetCellInt(templ, "LeftIndent", 240);
    // The sum is kept in eight bits: 240 + 19 = 259, and 259 - 256 = 3.
    EXPECT_EQ(CellInt(CellOfKind(3), "LeftIndent"), 3);
    Property("DataGridCell", "Text").SetString(templ.get(), "template text");
    // The indent is taken from the template but its text is not. This is the fifth cell made here,
    // which uses up the 5 rows set above.
    EXPECT_EQ(Property("DataGridCell", "Text").String(CellOfKind(3).get()), "");
}

TEST_F(Cells, HandlesOutliveTheRowsTheGridDrops) {
    grid.SetInteger("Rows", 5);
    // The row and column handles inside CellOfKind are released when it returns, so this is the
    // one handle the test still holds on the cell.
    ObjectRef cell = CellOfKind(0);
    Property("DataGridCell", "Text").SetString(cell.get(), "kept");
    grid.ReQuery(5, true); // the row leaves every cache
    EXPECT_EQ(Property("DataGridCell", "Text").String(cell.get()), "kept");
}

TEST(EmptyHandles, MembersOfHandlesThatHoldNothingAnswerNothing) {
    // Called for its effect: this test has no grid fixture, and the plug-in must have registered
    // its classes before NewObject can make one.
    gridtest::Grid();
    const ObjectRef cell = gridtest::NewObject("DataGridCell");
    const ObjectRef column = gridtest::NewObject("DataGridColumn");
    for (const char* name : {"TopIndent", "Alignment", "Value", "Max", "FactoryType", "BorderWidth"}) {
        const plugin::BoundProperty p = Property("DataGridCell", name);
        // Writing first proves that the write is dropped; a read alone could pass on a zeroed
        // field.
        p.SetInteger(cell.get(), 1);
        EXPECT_EQ(p.Integer(cell.get()), 0) << name;
    }
    EXPECT_EQ(Property("DataGridCell", "Text").String(cell.get()), "");
    for (const char* name : {"Style", "Image", "Marker"})
        EXPECT_EQ(Property("DataGridCell", name).Object(cell.get()), nullptr) << name;
    for (const char* name : {"Width", "MinWidth", "CellFactoryID", "Alignment"}) {
        const plugin::BoundProperty p = Property("DataGridColumn", name);
        p.SetInteger(column.get(), 5);
        EXPECT_EQ(p.Integer(column.get()), 0) << name;
    }
    for (const char* name : {"Header", "DefaultCell", "ItemData"})
        EXPECT_EQ(Property("DataGridColumn", name).Object(column.get()), nullptr) << name;
    // There is nothing to compare here. The call passes by returning normally on a column that has
    // no default cell to copy.
    Bind<void (*)(REALobject)>("DataGridColumn.CopyDefaultCell()")(column.get());
}

class Columns : public testing::Test {
protected:
    RecordingGrid grid{true, false};
    // Must stay below grid: members are built in declaration order, and this one is fetched from
    // the grid. It is also released before the grid is destroyed.
    ObjectRef column = grid.Column(1);
};

TEST_F(Columns, ANewColumnHasItsDefaults) {
    EXPECT_EQ(ColumnInt(column, "Width"), 0); // columns the grid makes share the width at layout
    // The lambda runs at once, so the handle can be const and the label is released as soon as the
    // column is in. Column 1 is fetched again because `column` was taken before the insertion.
    const ObjectRef inserted = [&] {
        const plugin::StringRef label = plugin::StringRef::Adopt(plugin::StringFromQString(""));
        Bind<void (*)(REALobject, RBInteger, REALstring)>(
            "DataGrid.InsertCol(Where as Integer,NewLabel as String)")(grid.control, 1, label.get());
        return grid.Column(1);
    }();
    EXPECT_EQ(ColumnInt(inserted, "Width"), 25);
    EXPECT_EQ(ColumnInt(inserted, "MinWidth"), 2);
    EXPECT_EQ(ColumnInt(inserted, "CellFactoryID"), 0);
    EXPECT_EQ(ColumnInt(inserted, "Alignment"), 0);
    EXPECT_EQ(Property("DataGridColumn", "ItemData").Object(inserted.get()), nullptr);
    const ObjectRef header = ObjectRef::Adopt(Property("DataGridColumn", "Header").Object(inserted.get()));
    EXPECT_EQ(CellInt(header, "Alignment"), 1);
    // The header cell has a type of its own, outside the 0 to 5 that CellFactoryID accepts.
    EXPECT_EQ(CellInt(header, "FactoryType"), 17);
    EXPECT_EQ(Property("DataGridCell", "Text").String(header.get()), "");
}

TEST_F(Columns, WidthIsNeverBelowTheMinimum) {
    SetColumnInt(column, "MinWidth", 20);
    SetColumnInt(column, "Width", 10);
    EXPECT_EQ(ColumnInt(column, "Width"), 20);
    // The minimum is applied when Width is written. Raising it to 30 leaves the stored 20 alone
    // until the next write.
    SetColumnInt(column, "MinWidth", 30);
    EXPECT_EQ(ColumnInt(column, "Width"), 20);
    // 65576 - 65536 = 40, which is above the minimum of 30 and so is kept as it is.
    SetColumnInt(column, "Width", 65536 + 40); // the low 16 bits
    EXPECT_EQ(ColumnInt(column, "Width"), 40);
    SetColumnInt(column, "MinWidth", 70000);
    EXPECT_EQ(ColumnInt(column, "MinWidth"), 4464);
}

TEST_F(Columns, OnlyTheSixFactoriesCanBeChosen) {
    // A rejected number leaves the old factory in place, here the starting 0. The value 6 is the
    // first one past the range.
    for (int ignored : {7, -1, 6}) {
        SetColumnInt(column, "CellFactoryID", ignored);
        EXPECT_EQ(ColumnInt(column, "CellFactoryID"), 0) << ignored;
    }
    SetColumnInt(column, "CellFactoryID", 3);
    EXPECT_EQ(ColumnInt(column, "CellFactoryID"), 3);
    SetColumnInt(column, "Alignment", -1);
    EXPECT_EQ(ColumnInt(column, "Alignment"), -1);
}

TEST_F(Columns, TheDefaultCellIsSharedUntilCopied) {
    const ObjectRef second = grid.Column(2);
    auto defaultCell = [](const ObjectRef& c) {
        return ObjectRef::Adopt(Property("DataGridColumn", "DefaultCell").Object(c.get()));
    };
    auto text = [](const ObjectRef& cell) { return Property("DataGridCell", "Text").String(cell.get()); };
    // Written through column 1 and read through column 2, which shows that both columns refer to
    // one cell.
    Property("DataGridCell", "Text").SetString(defaultCell(column).get(), "shared");
    EXPECT_EQ(text(defaultCell(second)), "shared");
    Bind<void (*)(REALobject)>("DataGridColumn.CopyDefaultCell()")(column.get());
    // The copy does not carry the text over, so the column's own cell starts empty while the
    // shared one keeps "shared".
    EXPECT_EQ(text(defaultCell(column)), "");
    Property("DataGridCell", "Text").SetString(defaultCell(column).get(), "own");
    EXPECT_EQ(text(defaultCell(second)), "shared");
}

TEST_F(Columns, ItemDataIsHeldAndReturnedWithAReference) {
    const ObjectRef value = ObjectRef::Adopt(plugin::NewVariant(QStringLiteral("42")));
    Property("DataGridColumn", "ItemData").SetObject(column.get(), value.get());
    // One reference is the test's and one is the column's. The read below adds a third, and
    // clearing the property drops the column's.
    EXPECT_EQ(plugin::ReferenceCount(value.get()), 2);
    const ObjectRef read = ObjectRef::Adopt(Property("DataGridColumn", "ItemData").Object(column.get()));
    EXPECT_EQ(plugin::VariantValue(read.get()).toString(), "42");
    Property("DataGridColumn", "ItemData").SetObject(column.get(), nullptr);
    EXPECT_EQ(plugin::ReferenceCount(value.get()), 2); // ours and `read`
}

} // namespace
