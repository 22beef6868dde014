// What the grid plug-in registers with the host, read back from the host's registry.
#include "tests/plugin/GridTestHost.h"

#include "platform/plugin/HostClass.h"
#include "platform/plugin/HostSettings.h"
#include "platform/plugin/PluginLoader.h"
#include "platform/plugin/Resolver.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

namespace {

using gridtest::Grid;

TEST(ClassRegistration, RegistersTheCompanionClassesThenTheControl) {
    const std::vector<std::string> expected = {"DataGridIndex",     "DataGridPicture", "DataGridStyle",
                                               "DataGridMarker",    "DataGridCell",    "DataGridRow",
                                               "DataGridSelection", "DataGridColumn",  "DataGrid"};
    // Vectors compare element by element, so the order of registration is checked along with the
    // names. The control must come last, after the eight classes its members hand out.
    EXPECT_EQ(Grid().RegisteredNames(), expected);
    EXPECT_EQ(Grid().announcedVersion, 9);
}

// The expected number of properties and methods for one class. Adding a member to a class means
// changing its row here, and for DataGrid also the exact lists in the tests below.
struct MemberCounts {
    const char* className;
    std::size_t properties;
    std::size_t methods;
};

TEST(ClassRegistration, EachClassHasItsMembers) {
    const MemberCounts table[] = {
        {"DataGridIndex", 0, 2},     {"DataGridPicture", 4, 2}, {"DataGridStyle", 9, 4},
        {"DataGridMarker", 2, 3},    {"DataGridCell", 22, 2},   {"DataGridRow", 2, 9},
        {"DataGridSelection", 5, 7}, {"DataGridColumn", 7, 1},  {"DataGrid", 47, 27}};
    for (const MemberCounts& row : table) {
        const plugin::HostClass* cls = Grid().FindClass(row.className);
        // Fatal on purpose: cls is dereferenced on the next line, so a class that is not found
        // must end the test here.
        ASSERT_NE(cls, nullptr) << row.className;
        EXPECT_EQ(cls->properties.size(), row.properties) << row.className;
        EXPECT_EQ(cls->methods.size(), row.methods) << row.className;
    }
    // Not checked for null again, because the loop has already asserted that DataGrid is found.
    const plugin::HostClass* grid = Grid().FindClass("DataGrid");
    EXPECT_EQ(grid->events.size(), 23u);
    EXPECT_EQ(grid->baseEvents.size(), 3u);
}

// Members are bound by these texts, so spacing and letter case count. The two CellFromPoint forms
// differ in CellX against cellX as well as in the extra argument, and GetMeasure has two spaces
// before its return type.
TEST(ClassRegistration, ControlMethodDeclarationsAreExact) {
    // The list follows registration order. Neighbouring string literals join into one text, so a
    // declaration split over several lines is still one entry, and a comma left out would merge
    // two methods.
    const char* const expected[] = {
        "Cell(x as integer, y as integer) as DataGridCell",
        "Row(y as Integer) as DataGridRow",
        "Column(x as Integer) as DataGridColumn",
        "CellText(x as integer, y as integer) as String",
        "InsertCol(Where as Integer,NewLabel as String)",
        "RemoveCol(Where as Integer)",
        "EditCell(Column as Integer, Row as Integer)",
        "CellFromPoint(x as Integer,y as Integer,ByRef CellX as Integer,ByRef CellY as Integer)",
        "CellFromPoint(x as Integer,y as Integer,ByRef cellX as Integer,ByRef cellY as Integer,ByRef action "
        "as "
        "Boolean)",
        "CellBounds(x as Integer,y as Integer,ByRef left as Integer,ByRef top as Integer,ByRef width as "
        "Integer,ByRef height as Integer)",
        "DrawCell(x as Integer,y as Integer)",
        "GetDefaultCell() as DataGridCell",
        "GetDefaultStyle() as DataGridStyle",
        "GetHeaderDefaultStyle() as DataGridStyle",
        "MoveSelectionRight()",
        "MoveSelectionLeft()",
        "MoveSelectionUp()",
        "MoveSelectionDown()",
        "MakeRowStatic(rowNumber as Integer)",
        "MakeRowDynamic(rowNumber as Integer)",
        "InvalidateRow(rowNumber as Integer)",
        "RowIsStatic(rowNumber as Integer) as Boolean",
        "GetStaticRows() as DataGridIndex",
        "ReQuery(rowCount as Integer,clearStaticCache as Boolean)",
        "RowsOnScreen() as Integer",
        "GetMeasure(part as Integer)  as Integer",
        "Selection() as DataGridSelection",
    };
    const auto& methods = Grid().FindClass("DataGrid")->methods;
    // Fatal because the loop runs to methods.size() and indexes expected with the same counter; a
    // longer registry would read past the array.
    ASSERT_EQ(methods.size(), std::size(expected));
    for (std::size_t i = 0; i < methods.size(); ++i) {
        // The message counts from 1, so "method 1" is the first entry of the list.
        EXPECT_EQ(methods[i].declaration, expected[i]) << "method " << i + 1;
        EXPECT_NE(methods[i].function, nullptr);
        // No method of the control can be assigned to. DataGridRow.CellText is one that can, and a
        // later test checks that its setter is there.
        EXPECT_EQ(methods[i].setter, nullptr);
    }
}

// Compares all 23 declarations by text and position. Some entries have an argument list, some have
// empty brackets and some have none, and each form must match as registered.
TEST(ClassRegistration, ControlEventDeclarationsAreExact) {
    const char* const expected[] = {
        "SelectionChanged()",
        "ColumnHeaderClick(Column as Integer)",
        "CornerBtnClick",
        "RenderCornerBtn(g as Graphics,left as Integer,top as Integer,width as Integer,height as Integer, "
        "isPressed as Boolean)",
        "MouseDown(x as Integer,y as Integer,isRightButton as Boolean) as Boolean",
        "MouseUp(x as Integer,y as Integer)",
        "OnEditCell(x as Integer, y as Integer,cellLeft as Integer,cellTop as Integer,cellWidth as "
        "Integer,cellHeight as Integer,doubleClick as Boolean)",
        "CellDblClick(CellX as Integer, CellY as Integer,x as Integer,y as Integer)",
        "OnVScoll",
        "OnHScoll",
        "MouseDrag(x as Integer,y as Integer) as Boolean",
        "GotFocus",
        "LostFocus",
        "KeyDown(charCode as Integer, keyCode as Integer, modifiers as Integer) as Boolean",
        "ControlCreated",
        "MouseExit",
        "MouseMove(x as Integer,y as Integer)",
        "CellAction(cell as DataGridCell,CellX as Integer, CellY as Integer,popUpLocationX as "
        "Integer,popUpLocationY as Integer)",
        "RequestRowData(RowNumber as Integer,Row as DataGridRow)",
        "ControlResized",
        "AfterMouseDown(x as Integer,y as Integer,isHeader as Boolean)",
        "EnableMenuItems()",
        "MouseWheel(x as Integer,y as Integer,deltaX as Integer,deltaY as Integer) as Boolean",
    };
    const auto& events = Grid().FindClass("DataGrid")->events;
    // Guards the indexing of expected in the loop below, in the same way as for the methods.
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].declaration, expected[i]) << "event " << i + 1;
    // Base events are held apart from the control's own and are compared by name alone. Their
    // order differs from the list above, where MouseExit stands before MouseMove. Using at() makes
    // a short list throw instead of being read past its end.
    const auto& base = Grid().FindClass("DataGrid")->baseEvents;
    EXPECT_EQ(base.at(0).name, "MouseMove");
    EXPECT_EQ(base.at(1).name, "MouseExit");
    EXPECT_EQ(base.at(2).name, "MouseWheel");
}

// The expected registration record of one control property, compared field by field and by
// position in the table below.
struct PropertyRow {
    const char* group; // nullptr: run-time only
    const char* name;
    const char* type;
    // In this table 2 goes with the rows that have no group, while grouped rows carry 0 or 1.
    int flags;
    // True when the host reads the value straight from the control's data, false when a function
    // answers. The two directions are independent: SelectionColor is read by field but written
    // through a function, so the plug-in can act on the change.
    bool getByField;
    bool setByField;
};

// The position in the table counts as well as the content, so a new property needs its row at the
// place where it is registered.
TEST(ClassRegistration, ControlPropertiesAreExact) {
    const PropertyRow expected[] = {
        {"Font", "StartupMacFont", "String", 1, true, true},
        {"Font", "StartupMacFontSize", "Integer", 1, true, true},
        {"Font", "StartupWin32Font", "String", 1, true, true},
        {"Font", "StartupWin32FontSize", "Integer", 1, true, true},
        {"Font", "StartupLinuxFont", "String", 1, true, true},
        {"Font", "StartupLinuxFontSize", "Integer", 1, true, true},
        {"Colors", "SelectionColor", "Color", 0, true, false},
        {"Colors", "InactiveSelectionColor", "Color", 0, true, true},
        {"Colors", "SelectedTextColor", "Color", 0, false, false},
        {"Colors", "GridLineColor", "Color", 0, true, false},
        {"Colors", "OutOfBoundsGridLineColor", "Color", 0, true, false},
        {"Colors", "CellOddColor", "Color", 0, true, false},
        {"Colors", "CellEvenColor", "Color", 0, true, false},
        {"Colors", "EvenBackColor", "Color", 0, true, false},
        {"Colors", "OddBackColor", "Color", 0, true, false},
        {"Appearance", "UseFocusRing", "Boolean", 0, true, true},
        {"Appearance", "GetFocusOnClick", "Boolean", 0, true, true},
        {"Appearance", "Cols", "Integer", 1, false, false},
        {"Appearance", "Rows", "Integer", 1, false, false},
        {"Appearance", "FreezeCols", "Integer", 1, true, false},
        {"Appearance", "HasHeader", "Boolean", 0, true, false},
        {"Appearance", "DefaultRowHeight", "Integer", 1, false, false},
        {"Appearance", "DefaultColumnWidth", "Integer", 1, true, true},
        {"Appearance", "HorizontalScrollbar", "Boolean", 1, true, true},
        {"Appearance", "VerticalScrollbar", "Boolean", 1, true, true},
        {"Selection", "SelectEntireRow", "Boolean", 1, false, false},
        {"Selection", "AreaSelection", "Boolean", 0, false, false},
        {"Grid lines", "HorizontalGrid", "Boolean", 1, true, true},
        {"Grid lines", "VerticalGrid", "Boolean", 1, true, true},
        {"CornerButton", "CornerBtnEnabled", "Boolean", 1, true, true},
        {"CornerButton", "RenderSortOrder", "Boolean", 1, true, true},
        {nullptr, "LockDrawing", "Boolean", 2, true, false},
        {nullptr, "VScrollValue", "Integer", 2, true, false},
        {nullptr, "HScrollValue", "Integer", 2, true, false},
        {"Appearance", "ShowResizeGlyph", "Boolean", 1, true, true},
        {nullptr, "SortedBackwardsFlag", "Boolean", 2, false, false},
        {nullptr, "SortIndicatorColumn", "Integer", 2, false, false},
        {nullptr, "CancelEventAction", "Boolean", 2, true, true},
        {"Colors", "HasHeaderBackColor", "Boolean", 0, true, false},
        {"Colors", "HasSelectionColor", "Boolean", 0, true, false},
        {"Colors", "HasInactiveSelectionColor", "Boolean", 0, true, true},
        {"Colors", "HasBackColor", "Boolean", 0, true, false},
        {"Colors", "HasCellGridLineColor", "Boolean", 0, true, false},
        {"Colors", "HasOutOfBoundsGridLineColor", "Boolean", 0, true, false},
        {"Colors", "HasSelectedTextColor", "Boolean", 0, false, false},
        {"Behvior", "LiveScroll", "Boolean", 0, true, true},
        {"Behavior", "PopupMenuCellFullSensitivity", "Boolean", 0, true, true},
    };
    const auto& properties = Grid().FindClass("DataGrid")->properties;
    // A fatal check, since the loop takes expected[i] for each registered property.
    ASSERT_EQ(properties.size(), std::size(expected));
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const REALproperty& p = *properties[i];
        const PropertyRow& e = expected[i];
        // Puts the property's name into the message of every failure in this pass of the loop, so
        // the checks need no text of their own.
        SCOPED_TRACE(e.name);
        EXPECT_STREQ(p.name, e.name);
        // A run-time property must have a null group pointer, not an empty text, so the two cases
        // are compared differently.
        if (e.group)
            EXPECT_STREQ(p.group, e.group);
        else
            EXPECT_EQ(p.group, nullptr);
        EXPECT_STREQ(p.type, e.type);
        EXPECT_EQ(p.flags, e.flags);
        // Both sides are booleans. A mismatch means that the access changed between field and
        // function, whichever way it went.
        EXPECT_EQ(p.getter == REAL_ACCESS_BY_FIELD, e.getByField);
        EXPECT_EQ(p.setter == REAL_ACCESS_BY_FIELD, e.setByField);
    }
}

// Every field the host reaches itself lies inside the control data, and none overlaps another.
TEST(ClassRegistration, FieldPropertiesDoNotOverlap) {
    const plugin::HostClass* grid = Grid().FindClass("DataGrid");
    // Each span is a start offset and the offset just past the end.
    std::vector<std::pair<RBWord, RBWord>> spans;
    for (const REALproperty* p : grid->properties) {
        // Skipped only when both directions go through functions. A property read by field and
        // written by a function still occupies data the host touches.
        if (p->getter != REAL_ACCESS_BY_FIELD && p->setter != REAL_ACCESS_BY_FIELD)
            continue;
        // Booleans take one byte and strings one pointer. The other types among the control's
        // properties, Integer and Color, take four bytes.
        const RBWord width = std::strcmp(p->type, "Boolean") == 0  ? 1
                             : std::strcmp(p->type, "String") == 0 ? RBWord(sizeof(REALstring))
                                                                   : 4;
        // The end offset is exclusive, so a field may finish exactly at the end of the data.
        EXPECT_LE(p->param + width, RBWord(grid->DataSize())) << p->name;
        spans.emplace_back(p->param, p->param + width);
    }
    // Pairs sort by start offset, after which comparing neighbours is enough to find an overlap.
    // Spans 0-4 and 4-5 pass, while 0-4 and 3-4 fail because 4 > 3. Two properties placed on the
    // same field fail too.
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_LE(spans[i - 1].second, spans[i].first) << "field at " << spans[i].first;
}

// Covers the forms of text that Bind accepts: a full method declaration, the same with .Set for an
// assignable method, a property with .Get or .Set, __init and __exit for a class's data, and
// Events with the bare name of a base event.
TEST(ClassRegistration, MembersBindByTheirTexts) {
    const char* const bound[] = {
        "DataGrid.Row(y as Integer) as DataGridRow",
        "DataGridRow.CellText(x as Integer) as String.Set",
        "DataGridRow.CellColSpan(x as Integer) as Integer.Set",
        "DataGrid.Rows.Get",
        "DataGrid.Rows.Set",
        "DataGrid.LockDrawing.Set",
        "DataGridIndex.__init",
        "DataGridIndex.__exit",
        "DataGridStyle.__exit",
        "DataGrid.Events.MouseMove",
        "DataGrid.Events.MouseExit",
        "DataGrid.Events.MouseWheel",
        "DataGridPicture.Constructor(Pic as Picture,Left as Integer,Top as Integer)",
    };
    for (const char* text : bound)
        EXPECT_NE(Grid().Bind(text), nullptr) << text;

    // Each entry fails for a different reason. The lower-case "row" shows that case matters, and
    // KeyDown is an event the control declares but not one of its three base events.
    const char* const unbound[] = {
        "DataGrid.VScrollValue.Get",                     // read by field, not by a function
        "DataGrid.Row(y as Integer) as DataGridRow.Set", // no assignable form
        "DataGridStyle.__init",                          // the style registers no data constructor
        "DataGrid.row(y as Integer) as DataGridRow",
        "DataGrid.Events.KeyDown",
    };
    for (const char* text : unbound)
        EXPECT_EQ(Grid().Bind(text), nullptr) << text;
}

// Loads a private copy of the plug-in (its own registration state and host-function
// slots) under a host version, with some group-2 functions withheld.
class PluginCopy : public testing::Test {
protected:
    // Sets the host version, withholds the named functions, loads a fresh copy of the library and
    // puts the version back. The withheld functions stay withheld until TearDown or until the test
    // offers them again. Callers must check the result before using it, as a failed load is
    // reported here without ending the test.
    plugin::PluginLibrary* LoadAs(double version, std::initializer_list<const char*> withheld = {}) {
        // Must come before the load, because the plug-in decides what to register while it is
        // being loaded.
        plugin::CurrentHostSettings().version = version;
        for (const char* name : withheld)
            plugin::WithholdHostFunction(name);
        // A new file name for each load (grid-1.so, grid-2.so) makes the system loader treat it as
        // another library. Loading the same path again would give back the library already in
        // memory, with its old registration.
        const QString copy = dir_.filePath(QStringLiteral("grid-%1.so").arg(++copies_));
        // EXPECT rather than ASSERT: fatal GoogleTest checks need a function that returns void.
        EXPECT_TRUE(QFile::copy(QStringLiteral(GRIDPLUGIN_PATH), copy));
        const plugin::PluginLoadResult result = plugin::LoadPluginLibrary(copy);
        // Restored before the result is checked, so a failed load does not leave the odd version
        // behind for other tests.
        plugin::CurrentHostSettings().version = saved_;
        EXPECT_TRUE(result) << result.error.toStdString();
        return result.library;
    }

    // Brings in the shared plug-in under the normal version and with all functions on offer,
    // before a test changes either.
    void SetUp() override { Grid(); }
    // Withholding lasts beyond one test, so it is undone here. TearDown also runs when a fatal
    // check has ended the test body early.
    void TearDown() override { plugin::OfferAllHostFunctions(); }

    // Removes the copied libraries from disk when the fixture is destroyed.
    QTemporaryDir dir_;
    int copies_ = 0;
    // Read when the fixture is built, before any LoadAs call changes the setting.
    double saved_ = plugin::CurrentHostSettings().version;
};

using VersionGate = PluginCopy;
using MissingHostFunction = PluginCopy;

// VersionGate is another name for PluginCopy, which gives these tests a suite of their own.
// Loading under 5.4 succeeds and the plug-in still announces its version, but it registers no
// class.
TEST_F(VersionGate, HostsBelowFivePointFiveGetNothing) {
    plugin::PluginLibrary* library = LoadAs(5.4);
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->RegisteredNames().empty());
    EXPECT_EQ(library->announcedVersion, 9);
}

// Method records are read one after another, so a wrong record size shifts everything after the
// first. That is why entries near the end of the lists are checked: number 26 of 27 for the
// control and the last of 9 for the row. The versions are the lowest accepted one and 5.8, the
// last tested with short records.
TEST_F(VersionGate, OlderHostsReadThreeWordMethodRecords) {
    for (double version : {5.5, 5.8}) {
        plugin::PluginLibrary* library = LoadAs(version);
        ASSERT_NE(library, nullptr);
        ASSERT_EQ(library->RegisteredNames().size(), 9u) << version;
        const auto& methods = library->FindClass("DataGrid")->methods;
        EXPECT_EQ(methods.at(25).declaration, "GetMeasure(part as Integer)  as Integer") << version;
        const auto& rowMethods = library->FindClass("DataGridRow")->methods;
        EXPECT_EQ(rowMethods.at(8).declaration, "CellText(x as Integer) as String") << version;
        // The setter must also land in its own field of the shorter record, so a method that has
        // one is checked.
        EXPECT_NE(rowMethods.at(8).setter, nullptr) << version;
    }
}

// The change of record size falls between 5.8 and 5.9. The last of the 27 methods is read, where
// an error in the step from record to record would have added up most.
TEST_F(VersionGate, NewerHostsReadFourWordRecords) {
    for (double version : {5.9, 2005.0}) {
        plugin::PluginLibrary* library = LoadAs(version);
        ASSERT_NE(library, nullptr);
        ASSERT_EQ(library->RegisteredNames().size(), 9u) << version;
        EXPECT_EQ(library->FindClass("DataGrid")->methods.at(26).declaration,
                  "Selection() as DataGridSelection");
    }
}

// Without CreateInstance the grid itself still works, but Row, Column and Selection give empty
// handles instead of failing.
TEST_F(MissingHostFunction, ObjectsAreNoneUntilTheHostOffersCreateInstance) {
    plugin::PluginLibrary* library = LoadAs(2005.0, {"CreateInstance"});
    ASSERT_NE(library, nullptr);
    {
        // Built on the private copy, not the shared plug-in, so the withheld function affects this
        // library's own slots.
        gridtest::RecordingGrid grid(true, true, *library);
        EXPECT_FALSE(grid.Row(1));
        EXPECT_FALSE(grid.Column(1));
        EXPECT_FALSE(grid.Selection());
        // The same grid must now give out objects, so the plug-in has to look a missing function
        // up again and may not remember the first failure.
        plugin::OfferAllHostFunctions();
        EXPECT_TRUE(grid.Row(1));
        EXPECT_TRUE(grid.Column(1));
        EXPECT_TRUE(grid.Selection());
    }
}

// The row is still made and handed out; only the request for its data is left out, and the log
// therefore stays empty.
TEST_F(MissingHostFunction, WithoutEventLookupNoEventIsRaised) {
    plugin::PluginLibrary* library = LoadAs(2005.0, {"GetEventInstance"});
    ASSERT_NE(library, nullptr);
    gridtest::RecordingGrid grid(true, true, *library);
    EXPECT_TRUE(grid.Row(2));
    EXPECT_EQ(grid.Count("RequestRowData"), 0);
}

// Lists what the host must offer. The loop finds a missing name, and the size check below finds an
// extra one, so together they hold the two sets equal.
TEST(HostFunctions, EveryNameThePluginLooksUpIsOffered) {
    const char* const names[] = {"REALLockString",
                                 "REALUnlockString",
                                 "REALLockObject",
                                 "REALUnlockObject",
                                 "REALBuildString",
                                 "drawPicturePrimitive",
                                 "pictureTransparentGetter",
                                 "lockPictureDescription",
                                 "unlockPictureDescription",
                                 "RuntimeGraphicsDrawPicture",
                                 "pluginPictureGraphicsGetter",
                                 "graphicsUseOldRendererSetter",
                                 "graphicsForeColorSetter",
                                 "RuntimeGraphicsFillRect",
                                 "REALGetGraphicsOrigin",
                                 "REALSetGraphicsOrigin",
                                 "GetTabPanelVisible",
                                 "controlActiveGetter",
                                 "IsCMMClick",
                                 "RuntimeControlRefresh",
                                 "RegisterPluginVersion",
                                 "REALGetRBVersion",
                                 "PluginRegisterClass",
                                 "PluginRegisterControl",
                                 "pluginObjectType",
                                 "CreateInstance",
                                 "GetEventInstance",
                                 "REALinRuntime",
                                 "GetControlBounds",
                                 "GetControlVisible",
                                 "REALGetControlEnabled",
                                 "REALGetControlGraphics",
                                 "REALInvalidateControl",
                                 "REALSetSpecialBackground",
                                 "SelectGraphics",
                                 "getControlWindow",
                                 "REALGetWindowHandle",
                                 "REALIsHIViewWindow",
                                 "newPicture",
                                 "REALGetControlFocus",
                                 "REALSetControlFocus",
                                 "REALGetPropValueInt",
                                 "getSystemObject",
                                 "TickCount",
                                 "GetDblTime",
                                 "StillDown",
                                 "GetMouse",
                                 "WaitForInput"};
    for (const char* name : names)
        EXPECT_NE(plugin::ResolveHostFunction(name), nullptr) << name;
    EXPECT_EQ(plugin::HostFunctionNames().size(), std::size(names));
    // An unknown name gives null rather than an error, which is what lets a plug-in test for an
    // optional function.
    EXPECT_EQ(plugin::ResolveHostFunction("NoSuchFunction"), nullptr);
}

// Withholding works on group 2 alone. For a group 1 name the request is ignored and the function
// still resolves.
TEST(HostFunctions, GroupOneCannotBeWithheld) {
    plugin::WithholdHostFunction("REALLockString");
    EXPECT_NE(plugin::ResolveHostFunction("REALLockString"), nullptr);
    // There is no fixture here to clean up, so the test restores the full set itself.
    plugin::OfferAllHostFunctions();
}

} // namespace
