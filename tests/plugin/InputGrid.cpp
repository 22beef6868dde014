/*
 * Builds an opened, filled and rendered grid with a scripted clock and logs its events as a name
 * with integer arguments. Events reach the log in two ways: through the function members of the
 * grid's events object, or through plain handlers that find the InputGrid by its control handle in
 * a map. Input goes the other way, straight into the callbacks of the control's class, so no
 * widget event is needed. The scripted clock and pointer are shared by the whole process, which is
 * why the constructor sets them and the destructor takes them back.
 */
#include "tests/plugin/InputGrid.h"

#include "platform/plugin/HostClass.h"
#include "platform/plugin/HostControls.h"
#include "platform/plugin/HostInput.h"
#include "platform/plugin/HostObjects.h"

#include <map>

namespace gridtest {

namespace {

std::map<REALcontrolInstance, InputGrid*>& Grids() {
    static std::map<REALcontrolInstance, InputGrid*> grids;
    return grids;
}

// Every argument becomes an int, so a boolean is logged as 0 or 1: a right-button press at (30,
// 41) gives {30, 41, 1}. Events of a control not in the map are dropped.
template <typename... Args> void Record(REALcontrolInstance control, const char* name, Args... args) {
    if (auto it = Grids().find(control); it != Grids().end())
        it->second->events.push_back({name, {static_cast<int>(args)...}});
}

// Runs inside the handler, so CancelEventAction is set while the grid is still working on the
// event. cancel and the returned answer are independent, and a test can set either alone.
bool Answer(REALcontrolInstance control) {
    auto it = Grids().find(control);
    if (it == Grids().end())
        return false;
    if (it->second->cancel)
        Property("DataGrid", "CancelEventAction").SetBoolean(control, true);
    return it->second->handlerAnswer;
}

RBBoolean OnMouseDown(REALcontrolInstance c, RBInteger x, RBInteger y, RBBoolean right) {
    Record(c, "MouseDown", x, y, right);
    return Answer(c);
}
void OnMouseUp(REALcontrolInstance c, RBInteger x, RBInteger y) {
    Record(c, "MouseUp", x, y);
}
void OnAfterMouseDown(REALcontrolInstance c, RBInteger x, RBInteger y, RBBoolean header) {
    Record(c, "AfterMouseDown", x, y, header);
}
void OnEditCell(REALcontrolInstance c, RBInteger x, RBInteger y, RBInteger l, RBInteger t, RBInteger w,
                RBInteger h, RBBoolean dbl) {
    Record(c, "OnEditCell", x, y, l, t, w, h, dbl);
}
void OnCornerBtnClick(REALcontrolInstance c) {
    Record(c, "CornerBtnClick");
}
void OnVScoll(REALcontrolInstance c) {
    Record(c, "OnVScoll");
}
void OnHScoll(REALcontrolInstance c) {
    Record(c, "OnHScoll");
}
RBBoolean OnKeyDown(REALcontrolInstance c, RBInteger ch, RBInteger key, RBInteger mods) {
    Record(c, "KeyDown", ch, key, mods);
    return Answer(c);
}

template <typename F> REALproc Proc(F* f) {
    return reinterpret_cast<REALproc>(f);
}

const REALcontrolBehaviour& Behaviour(REALcontrolInstance control) {
    return *plugin::ClassOf(control)->behaviour;
}

} // namespace

// The host is constructed but not opened here, so the control exists and can be given its handlers
// before it raises its first events.
InputGrid::InputGrid(int rowCount) : rows(rowCount), host(300, 200) {
    const REALcontrolInstance control = Control();
    Grids()[control] = this;
    auto& e = host.grid.events;
    // Every row gets cells of its columns' kinds, as the program's lists fill theirs.
    e.RequestRowData = [this](int, plugin::DataGridRow& row) {
        // Cols is read at each request, so after a test has changed the number of columns, newly
        // requested rows get cells for the new ones.
        for (int x = 1; x <= host.grid.Integer("Cols"); ++x)
            row.WritableCell(x);
    };
    e.SelectionChanged = [this] { events.push_back({"SelectionChanged", {}}); };
    e.ColumnHeaderClick = [this](int column) { events.push_back({"ColumnHeaderClick", {column}}); };
    e.CellDblClick = [this](int column, int row, int x, int y) {
        events.push_back({"CellDblClick", {column, row, x, y}});
    };
    e.CellAction = [this](const plugin::DataGridCell& cell, int column, int row, int px, int py) {
        events.push_back({"CellAction", {column, row, px, py, cell.Checked() ? 1 : 0}});
    };
    const std::pair<const char*, REALproc> handlers[] = {{"MouseDown", Proc(OnMouseDown)},
                                                         {"MouseUp", Proc(OnMouseUp)},
                                                         {"AfterMouseDown", Proc(OnAfterMouseDown)},
                                                         {"OnEditCell", Proc(OnEditCell)},
                                                         {"CornerBtnClick", Proc(OnCornerBtnClick)},
                                                         {"OnVScoll", Proc(OnVScoll)},
                                                         {"OnHScoll", Proc(OnHScoll)},
                                                         {"KeyDown", Proc(OnKeyDown)}};
    for (const auto& [name, proc] : handlers)
        plugin::SetEventHandler(control, name, proc, plugin::HandlerLayer::Instance);
    // The clock stands at 1000 until SetTicks moves it, so the time between two presses is set by
    // the test and does not depend on the machine's speed.
    plugin::input::ScriptDoubleClickTicks(30);
    plugin::input::ScriptTickCount(1000);
    plugin::input::Pointer() = {};
    host.Open();
    host.grid.ReQuery(rows, true);
    host.Render();
    for (int c = 1; c <= 3; ++c)
        host.grid.Column(c).SetWidth(60);
    // Draws again with the new widths, so that the points given by X and Y fall into the middle of
    // the cells.
    host.Render();
    // Filling and drawing may have raised events; the tests count from an empty log.
    events.clear();
}

InputGrid::~InputGrid() {
    // The host member is destroyed after this body, so Control() is still valid here. With the
    // entry gone, the plain handlers log nothing when the host then closes the grid.
    Grids().erase(Control());
    plugin::input::ScriptDoubleClickTicks(std::nullopt);
    plugin::input::ScriptTickCount(std::nullopt);
    plugin::input::ScriptWait({});
    plugin::input::Pointer() = {};
}

bool InputGrid::Press(int x, int y, int modifiers) const {
    return Behaviour(Control()).mouseDownFunction(Control(), x, y, modifiers);
}

void InputGrid::Drag(int x, int y) const {
    Behaviour(Control()).mouseDragFunction(Control(), x, y);
}

void InputGrid::Release(int x, int y) const {
    Behaviour(Control()).mouseUpFunction(Control(), x, y);
}

// A press the grid does not take gets no release, so a test that needs one then has to call
// Release itself. The result is that of the press.
bool InputGrid::Click(int x, int y, int modifiers) const {
    const bool taken = Press(x, y, modifiers);
    if (taken)
        Release(x, y);
    return taken;
}

// The character is passed as 0, so the grid has just the key code and modifiers to go by, and the
// logged KeyDown starts with 0.
bool InputGrid::Key(int keyCode, int modifiers) const {
    return Behaviour(Control()).keyDownFunction(Control(), 0, keyCode, modifiers);
}

bool InputGrid::Wheel(int deltaX, int deltaY) const {
    using WheelFunction = RBBoolean (*)(REALcontrolInstance, int32_t, int32_t, int32_t, int32_t);
    return Bind<WheelFunction>("DataGrid.Events.MouseWheel")(Control(), 10, 10, deltaX, deltaY);
}

void InputGrid::MakeCheckBoxColumn(int factory) {
    // The kind has to be set before the reload, because the cells are made by WritableCell while
    // the rows are requested. The log is cleared at the end, so events a test wants to check must
    // be read before this call.
    host.grid.Column(1).SetCellFactoryID(factory);
    host.grid.ReQuery(rows, true);
    host.Render();
    events.clear();
}

void InputGrid::SetTicks(uint32_t ticks) const {
    plugin::input::ScriptTickCount(ticks);
}

int InputGrid::Count(const std::string& name) const {
    int n = 0;
    for (const EventRecord& e : events)
        n += e.name == name;
    return n;
}

std::vector<int> InputGrid::Last(const std::string& name) const {
    // Searches from the newest event back. An event without arguments, such as SelectionChanged,
    // also gives an empty list; Count tells that apart from an event never raised.
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->name == name)
            return it->args;
    }
    return {};
}

std::vector<std::string> InputGrid::Names() const {
    std::vector<std::string> names;
    for (const EventRecord& e : events)
        names.push_back(e.name);
    return names;
}

int InputGrid::Selected(const char* property) const {
    // The temporary reference to the selection lasts until the end of the statement, so the object
    // is held while its property is read.
    return Property("DataGridSelection", property).Integer(host.grid.Selection().Object());
}

} // namespace gridtest
