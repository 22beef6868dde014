/*
 * Looks up the grid plug-in's classes, methods, properties and events by name or declaration and
 * keeps the results in one table, which the handles reach through Bindings(). BindGridMembers
 * fills a local table through a Binder, which carries on after a failure but remembers the first
 * message. Only when every lookup succeeded does the local table replace the shared one. Before
 * that, Bindings() gives a table without usable members.
 */
#include "platform/plugin/GridBindings.h"

#include "platform/plugin/PluginLibrary.h"

namespace plugin {

namespace {

// Read without a lock, so binding has to finish before another thread uses the table.
GridBindings gBindings;

// DataGrid properties the window's layout and code set or read.
const char* const kGridPropertyNames[] = {"Cols",
                                          "Rows",
                                          "DefaultRowHeight",
                                          "DefaultColumnWidth",
                                          "FreezeCols",
                                          "HasHeader",
                                          "SelectEntireRow",
                                          "AreaSelection",
                                          "HorizontalGrid",
                                          "VerticalGrid",
                                          "HorizontalScrollbar",
                                          "VerticalScrollbar",
                                          "LiveScroll",
                                          "CornerBtnEnabled",
                                          "GetFocusOnClick",
                                          "UseFocusRing",
                                          "RenderSortOrder",
                                          "ShowResizeGlyph",
                                          "PopupMenuCellFullSensitivity",
                                          "CellEvenColor",
                                          "CellOddColor",
                                          "EvenBackColor",
                                          "OddBackColor",
                                          "GridLineColor",
                                          "OutOfBoundsGridLineColor",
                                          "SelectionColor",
                                          "InactiveSelectionColor",
                                          "SelectedTextColor",
                                          "HasBackColor",
                                          "HasCellGridLineColor",
                                          "HasHeaderBackColor",
                                          "HasInactiveSelectionColor",
                                          "HasOutOfBoundsGridLineColor",
                                          "HasSelectedTextColor",
                                          "HasSelectionColor",
                                          "StartupMacFont",
                                          "StartupMacFontSize",
                                          "StartupWin32Font",
                                          "StartupWin32FontSize",
                                          "StartupLinuxFont",
                                          "StartupLinuxFontSize",
                                          "LockDrawing",
                                          "VScrollValue",
                                          "HScrollValue"};

// Lets BindGridMembers list its lookups one after another and ask once at the end whether they all
// succeeded. It keeps a reference to the library, so it must not outlive it.
class Binder {
public:
    explicit Binder(const PluginLibrary& library) : library_(library) {}

    // The declaration text selects the function, but the slot's type F decides how it is called,
    // and the cast compares nothing. Change the text and the slot's type together.
    template <typename F> void Method(F& slot, const char* text) {
        std::string why;
        slot = reinterpret_cast<F>(library_.Bind(text, &why));
        if (!slot)
            Fail(why);
    }

    // The slot is assigned even when nothing was found; a BoundProperty without a record tests
    // false, and that is what reports the failure.
    void Property(BoundProperty& slot, const char* className, const char* name) {
        slot = BoundProperty(library_.FindProperty(className, name));
        if (!slot)
            Fail(std::string("property \"") + className + "." + name + "\" is not registered");
    }

    const HostClass* Class(const char* name) {
        const HostClass* cls = library_.FindClass(name);
        if (!cls)
            Fail(std::string("class \"") + name + "\" is not registered");
        return cls;
    }

    // Says nothing when cls is null, because Class() has already recorded that the class is
    // missing.
    void Event(const HostClass* cls, const char* name) {
        if (cls && cls->EventIndex(name) < 0)
            Fail(std::string("event \"DataGrid.") + name + "\" is not registered");
    }

    // Success is judged by the text alone, so each failure needs a message that is not empty.
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    // Keeps the first message because later ones often follow from it: if the class DataGrid is
    // missing, its properties cannot be found either, and the class is the one worth reporting.
    void Fail(const std::string& why) {
        if (error_.empty())
            error_ = why;
    }

    const PluginLibrary& library_;
    std::string error_;
};

} // namespace

const GridBindings& Bindings() {
    return gBindings;
}

// On failure returns false, leaves the shared table as it was and writes the first message to
// error, which may be null.
bool BindGridMembers(const PluginLibrary& library, QString* error) {
    GridBindings b;
    Binder bind(library);
    // The table keeps bare pointers to classes and property records, so these must live as long as
    // the table is in use.
    b.gridClass = bind.Class("DataGrid");
    b.pictureClass = bind.Class("DataGridPicture");
    bind.Method(b.Row, "DataGrid.Row(y as Integer) as DataGridRow");
    bind.Method(b.Column, "DataGrid.Column(x as Integer) as DataGridColumn");
    bind.Method(b.MakeRowStatic, "DataGrid.MakeRowStatic(rowNumber as Integer)");
    bind.Method(b.ReQuery, "DataGrid.ReQuery(rowCount as Integer,clearStaticCache as Boolean)");
    bind.Method(b.Selection, "DataGrid.Selection() as DataGridSelection");
    // The subscript creates the entry that Property() then fills. Adding a name to the list is
    // enough to make it reachable through DataGrid::Integer() and its siblings, but one name the
    // plug-in does not register fails the whole binding.
    for (const char* name : kGridPropertyNames)
        bind.Property(b.gridProperties[name], "DataGrid", name);
    // Events are only checked here and nothing is stored; Install() in DataGrid.cpp later sets the
    // handlers by name.
    for (const char* name : kGridProgramEvents)
        bind.Event(b.gridClass, name);

    bind.Method(b.RowCell, "DataGridRow.Cell(x as integer) as DataGridCell");
    bind.Method(b.RowWritableCell, "DataGridRow.WritableCell(x as Integer) as DataGridCell");
    bind.Method(b.RowCellText, "DataGridRow.CellText(x as Integer) as String");
    // Only the ending .Set tells this assigning form from the reading form bound just above.
    bind.Method(b.RowSetCellText, "DataGridRow.CellText(x as Integer) as String.Set");
    bind.Property(b.rowItemData, "DataGridRow", "ItemData");

    bind.Method(b.SelectionSet, "DataGridSelection.Set(column as Integer, row as Integer)");
    bind.Property(b.firstSelectedRow, "DataGridSelection", "FirstSelectedRow");
    bind.Property(b.lastSelectedRow, "DataGridSelection", "LastSelectedRow");

    // The column and cell members are bound as properties, so their handles get the null checks of
    // BoundProperty; slots filled by Method() have no such checks, and their callers must test the
    // object.
    bind.Property(b.columnHeader, "DataGridColumn", "Header");
    bind.Property(b.columnWidth, "DataGridColumn", "Width");
    bind.Property(b.columnMinWidth, "DataGridColumn", "MinWidth");
    bind.Property(b.columnCellFactoryID, "DataGridColumn", "CellFactoryID");
    bind.Property(b.columnAlignment, "DataGridColumn", "Alignment");

    bind.Property(b.cellText, "DataGridCell", "Text");
    bind.Property(b.cellValue, "DataGridCell", "Value");
    bind.Property(b.cellChecked, "DataGridCell", "Checked");
    bind.Property(b.cellImage, "DataGridCell", "Image");

    bind.Method(b.PictureConstructor,
                "DataGridPicture.Constructor(Pic as Picture,Left as Integer,Top as Integer)");
    // Count is bound as a function here, not as a property, which is why DataGridIndex::Count()
    // tests its object itself.
    bind.Method(b.IndexCount, "DataGridIndex.Count as Integer");
    bind.Method(b.IndexItem, "DataGridIndex.Item(n as Integer) as Integer");

    if (!bind.Ok()) {
        if (error)
            *error = QString::fromStdString(bind.Error());
        return false;
    }
    // Replacing the table in one step means a failed attempt never leaves a mix of old and new
    // members.
    gBindings = std::move(b);
    return true;
}

} // namespace plugin
