/*
 * Loads the grid plug-in and lets tests drive it through the host's own binding calls, throwing
 * when a class, property or the library itself cannot be found. A RecordingGrid creates a control,
 * enters it in a map from control handle to owner and then sets its handlers. The plug-in calls
 * those handlers with nothing but the handle, so each looks its owner up in the map, logs the
 * event and then runs the test's callback if one is set. Members of the grid and its rows are
 * reached by declaration text or property name, and returned objects and strings are adopted so
 * that their references are given back.
 */
#include "tests/plugin/GridTestHost.h"

#include "platform/plugin/HostClass.h"
#include "platform/plugin/HostControls.h"
#include "platform/plugin/HostObjects.h"
#include "platform/plugin/HostStrings.h"
#include "platform/plugin/PluginLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace gridtest {

using plugin::ObjectRef;

plugin::PluginLibrary& Grid() {
    // The initialiser runs on the first call, and later calls get the same library. If it throws,
    // the static counts as not initialised and the next call tries to load again.
    static plugin::PluginLibrary* library = [] {
        const plugin::PluginLoadResult result = plugin::LoadGridPlugin(QStringLiteral(GRIDPLUGIN_PATH));
        if (!result)
            throw std::runtime_error(result.error.toStdString());
        return result.library;
    }();
    return *library;
}

plugin::BoundProperty Property(const char* className, const char* name) {
    plugin::BoundProperty property(Grid().FindProperty(className, name));
    if (!property)
        throw std::runtime_error(std::string("no property ") + className + "." + name);
    return property;
}

ObjectRef NewObject(const char* className) {
    const plugin::HostClass* cls = Grid().FindClass(className);
    if (!cls)
        throw std::runtime_error(std::string("no class ") + className);
    return ObjectRef::Adopt(plugin::NewInstance(*cls));
}

QString Text(REALstring text) {
    // The adopted reference lives until the function returns, so the characters are converted
    // before it is given back. The caller must not use or release the string afterwards.
    const plugin::StringRef held = plugin::StringRef::Adopt(text);
    return plugin::StringToQString(held.get());
}

// An unknown class gives -1, which a test can tell from a known class with no instances, 0.
int LiveInstances(const char* className) {
    const plugin::HostClass* cls = Grid().FindClass(className);
    return cls ? cls->liveInstances : -1;
}

namespace {

// A static inside the function exists from its first use on, whatever the order in which the test
// files' globals are initialised.
std::map<REALcontrolInstance, RecordingGrid*>& Grids() {
    static std::map<REALcontrolInstance, RecordingGrid*> grids;
    return grids;
}

RecordingGrid* Of(REALcontrolInstance control) {
    const auto it = Grids().find(control);
    return it == Grids().end() ? nullptr : it->second;
}

// The event is logged before the callback runs, so a callback that counts events already finds its
// own among them. The row is passed on as a plain handle and not adopted here, so the callback
// must not give its reference back.
void OnRequestRowData(REALcontrolInstance control, RBInteger rowNumber, REALobject row) {
    if (RecordingGrid* grid = Of(control)) {
        grid->events.push_back({"RequestRowData", {rowNumber}});
        if (grid->onRequestRowData)
            grid->onRequestRowData(rowNumber, row);
    }
}

void OnSelectionChanged(REALcontrolInstance control) {
    if (RecordingGrid* grid = Of(control)) {
        grid->events.push_back({"SelectionChanged", {}});
        if (grid->onSelectionChanged)
            grid->onSelectionChanged();
    }
}

void OnControlCreated(REALcontrolInstance control) {
    if (RecordingGrid* grid = Of(control)) {
        grid->events.push_back({"ControlCreated", {}});
        if (grid->onControlCreated)
            grid->onControlCreated();
    }
}

// The cast drops the signature, so the compiler cannot check a handler against its event.
// Parameters and result must match what the host passes for that event name.
template <typename F> REALproc Proc(F* f) {
    return reinterpret_cast<REALproc>(f);
}

} // namespace

RecordingGrid::RecordingGrid(bool open, bool handleRows, plugin::PluginLibrary& lib) : library(lib) {
    control = plugin::CreateControl(*library.FindClass("DataGrid"));
    // The entry has to be there before the control is opened, because events raised during opening
    // find their owner through it.
    Grids()[control] = this;
    if (handleRows)
        plugin::SetEventHandler(control, "RequestRowData", Proc(OnRequestRowData),
                                plugin::HandlerLayer::Instance);
    plugin::SetEventHandler(control, "SelectionChanged", Proc(OnSelectionChanged),
                            plugin::HandlerLayer::Instance);
    plugin::SetEventHandler(control, "ControlCreated", Proc(OnControlCreated),
                            plugin::HandlerLayer::Instance);
    // Opening comes last, when all handlers are set. A test that wants its own callbacks to run
    // during opening passes open = false, assigns them and then calls Open, since they are still
    // empty here.
    if (open)
        Open();
}

RecordingGrid::~RecordingGrid() {
    // Closing comes first, while the map entry still exists, so events raised by it are still
    // logged. The entry then goes before the reference does, so that no handler can find this
    // object through the handle once it is gone.
    Close();
    Grids().erase(control);
    plugin::UnlockObject(control);
}

void RecordingGrid::Open() {
    plugin::OpenControl(control);
}

void RecordingGrid::Close() {
    plugin::CloseControl(control);
}

void RecordingGrid::Paint() {
    // Calls the class's paint callback directly, without a widget or a paint event in between.
    plugin::ClassOf(control)->behaviour->redrawFunction(control);
}

plugin::ControlState& RecordingGrid::State() const {
    return *plugin::StateOf(control);
}

int RecordingGrid::Count(const std::string& name) const {
    int count = 0;
    for (const EventRecord& e : events)
        count += e.name == name ? 1 : 0;
    return count;
}

std::vector<int> RecordingGrid::RequestedRows() const {
    std::vector<int> rows;
    for (const EventRecord& e : events) {
        // OnRequestRowData logs exactly one argument, so at(0) is valid for these records. A log
        // of RequestRowData 1, SelectionChanged, RequestRowData 2 gives {1, 2}, in the order of
        // the requests.
        if (e.name == "RequestRowData")
            rows.push_back(e.args.at(0));
    }
    return rows;
}

int RecordingGrid::Integer(const char* name) const {
    // The lookup uses the library this grid was built with, which may be another than Grid().
    return plugin::BoundProperty(library.FindProperty("DataGrid", name)).Integer(control);
}

void RecordingGrid::SetInteger(const char* name, int value) const {
    plugin::BoundProperty(library.FindProperty("DataGrid", name)).SetInteger(control, value);
}

bool RecordingGrid::Boolean(const char* name) const {
    return plugin::BoundProperty(library.FindProperty("DataGrid", name)).Boolean(control);
}

void RecordingGrid::SetBoolean(const char* name, bool value) const {
    plugin::BoundProperty(library.FindProperty("DataGrid", name)).SetBoolean(control, value);
}

ObjectRef RecordingGrid::Row(int y) const {
    // Bound anew at each call, since two grids may belong to different libraries and a static
    // would keep the function of the first one.
    auto row =
        Bind<REALobject (*)(REALobject, RBInteger)>("DataGrid.Row(y as Integer) as DataGridRow", library);
    return ObjectRef::Adopt(row(control, y));
}

ObjectRef RecordingGrid::Column(int x) const {
    auto column = Bind<REALobject (*)(REALobject, RBInteger)>(
        "DataGrid.Column(x as Integer) as DataGridColumn", library);
    return ObjectRef::Adopt(column(control, x));
}

ObjectRef RecordingGrid::Selection() const {
    auto selection = Bind<REALobject (*)(REALobject)>("DataGrid.Selection() as DataGridSelection", library);
    return ObjectRef::Adopt(selection(control));
}

void RecordingGrid::ReQuery(int rows, bool clearPinned) const {
    auto requery = Bind<void (*)(REALobject, RBInteger, RBBoolean)>(
        "DataGrid.ReQuery(rowCount as Integer,clearStaticCache as Boolean)", library);
    requery(control, rows, clearPinned);
}

ObjectRef RowCell(REALobject row, int x) {
    // Bound once, on the first call, and against the default library, Grid(). The row therefore
    // has to come from that library too; the same holds for the other row functions below.
    static auto cell =
        Bind<REALobject (*)(REALobject, RBInteger)>("DataGridRow.Cell(x as integer) as DataGridCell");
    return ObjectRef::Adopt(cell(row, x));
}

ObjectRef RowWritableCell(REALobject row, int x) {
    static auto cell =
        Bind<REALobject (*)(REALobject, RBInteger)>("DataGridRow.WritableCell(x as Integer) as DataGridCell");
    return ObjectRef::Adopt(cell(row, x));
}

QString RowCellText(REALobject row, int x) {
    static auto text =
        Bind<REALstring (*)(REALobject, RBInteger)>("DataGridRow.CellText(x as Integer) as String");
    return Text(text(row, x));
}

void SetRowCellText(REALobject row, int x, const QString& text) {
    // The ".Set" at the end of the text picks the property's setter; the same declaration without
    // it binds the getter, as in RowCellText.
    static auto set =
        Bind<void (*)(REALobject, RBInteger, REALstring)>("DataGridRow.CellText(x as Integer) as String.Set");
    // The new string is held until the setter has returned, and its reference is given back at the
    // end of the function.
    const plugin::StringRef value = plugin::StringRef::Adopt(plugin::StringFromQString(text));
    set(row, x, value.get());
}

} // namespace gridtest
