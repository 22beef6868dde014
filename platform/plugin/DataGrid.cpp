/*
 * Ties a program-side DataGrid to the control it creates and carries calls both ways. Outward,
 * methods and property accessors go through Bindings() with the control's reference. Inward, the
 * grid calls a C trampoline, which goes from the control to its ControlState, on to the owning
 * DataGrid and then to one of its two handler sets. The owner pointer set in the constructor makes
 * the inward path work, and the destructor clears it.
 */
#include "platform/plugin/DataGrid.h"

#include "platform/plugin/ControlState.h"
#include "platform/plugin/GridBindings.h"
#include "platform/plugin/HostControls.h"

namespace plugin {

// The trampolines live in an unnamed namespace, which the header cannot name as a friend, so this
// class reaches the protected subclassEvents for them.
class DataGridDispatch {
public:
    static DataGrid::Events* Of(DataGrid* grid, HandlerLayer layer) {
        return layer == HandlerLayer::Subclass ? &grid->subclassEvents : &grid->events;
    }
};

namespace {

// Gives nullptr for a name that was not bound, which the accessors below turn into 0, false, an
// empty string or an ignored write. The pointer leads into the shared table, which BindGridMembers
// replaces, so it is used at once and not kept.
const BoundProperty* PropertyNamed(std::string_view name) {
    const auto& properties = Bindings().gridProperties;
    const auto it = properties.find(name);
    return it == properties.end() ? nullptr : &it->second;
}

// The C handlers the grid calls: each finds the DataGrid that owns the control and runs
// the handler of the given layer.
template <HandlerLayer L> struct Trampolines {
    static DataGrid::Events* EventsOf(REALcontrolInstance control);

    static void ControlCreated(REALcontrolInstance control) {
        if (auto* e = EventsOf(control); e && e->ControlCreated)
            e->ControlCreated();
    }
    static void CellAction(REALcontrolInstance control, REALobject cell, RBInteger column, RBInteger row,
                           RBInteger popUpX, RBInteger popUpY) {
        // The cell reference belongs to the grid, so Share takes another one for the handle to
        // release; Adopt would give away the grid's.
        if (auto* e = EventsOf(control); e && e->CellAction)
            e->CellAction(DataGridCell(ObjectRef::Share(cell)), column, row, popUpX, popUpY);
    }
    static void RequestRowData(REALcontrolInstance control, RBInteger rowNumber, REALobject rowObject) {
        if (auto* e = EventsOf(control); e && e->RequestRowData) {
            // The row needs a name because the handler takes a non-const reference, which cannot
            // bind to a temporary.
            DataGridRow row(ObjectRef::Share(rowObject));
            e->RequestRowData(rowNumber, row);
        }
    }
    static void ColumnHeaderClick(REALcontrolInstance control, RBInteger column) {
        if (auto* e = EventsOf(control); e && e->ColumnHeaderClick)
            e->ColumnHeaderClick(column);
    }
    static void CellDblClick(REALcontrolInstance control, RBInteger column, RBInteger row, RBInteger x,
                             RBInteger y) {
        if (auto* e = EventsOf(control); e && e->CellDblClick)
            e->CellDblClick(column, row, x, y);
    }
    static void SelectionChanged(REALcontrolInstance control) {
        if (auto* e = EventsOf(control); e && e->SelectionChanged)
            e->SelectionChanged();
    }
};

// Gives nullptr once the owner is cleared, so an event that arrives after the DataGrid is gone
// does nothing.
template <HandlerLayer L> DataGrid::Events* Trampolines<L>::EventsOf(REALcontrolInstance control) {
    ControlState* state = StateOf(control);
    return state && state->owner ? DataGridDispatch::Of(static_cast<DataGrid*>(state->owner), L) : nullptr;
}

// Drops the signature so that different handlers fit one table; the parameters of each trampoline
// must therefore match what the grid passes for that event.
template <typename F> REALproc Proc(F* function) {
    return reinterpret_cast<REALproc>(function);
}

template <HandlerLayer L> void Install(REALcontrolInstance control, const DataGrid::Events& e) {
    using T = Trampolines<L>;
    // An absent handler is installed as nullptr, because a trampoline in the subclass layer would
    // hide the instance's. With CellAction set only in events, the subclass slot stays null and
    // ControlState::Handler falls through to the instance trampoline. Presence is tested here
    // once, while the function itself is looked up at each event.
    auto set = [&](const char* name, bool present, REALproc handler) {
        SetEventHandler(control, name, present ? handler : nullptr, L);
    };
    set("ControlCreated", bool(e.ControlCreated), Proc(&T::ControlCreated));
    set("CellAction", bool(e.CellAction), Proc(&T::CellAction));
    set("RequestRowData", bool(e.RequestRowData), Proc(&T::RequestRowData));
    set("ColumnHeaderClick", bool(e.ColumnHeaderClick), Proc(&T::ColumnHeaderClick));
    set("CellDblClick", bool(e.CellDblClick), Proc(&T::CellDblClick));
    set("SelectionChanged", bool(e.SelectionChanged), Proc(&T::SelectionChanged));
}

} // namespace

DataGrid::DataGrid() {
    // Without a bound grid class control_ stays empty, and Open(), Row() and the other calls that
    // test it do nothing or return empty handles.
    if (const HostClass* cls = Bindings().gridClass) {
        control_ = ObjectRef::Adopt(CreateControl(*cls));
        StateOf(control_.get())->owner = this;
    }
}

DataGrid::~DataGrid() {
    // Closing comes first, while the owner is still set, so that events raised by it can still
    // find their handlers in this object.
    Close();
    if (ControlState* state = State())
        state->owner = nullptr; // objects of the grid may outlive this proxy
}

ControlState* DataGrid::State() const {
    return StateOf(control_.get());
}

void DataGrid::InstallHandlers() {
    Install<HandlerLayer::Subclass>(control_.get(), subclassEvents);
    Install<HandlerLayer::Instance>(control_.get(), events);
}

void DataGrid::Open() {
    if (!control_)
        return;
    InstallHandlers();
    OpenControl(control_.get());
}

void DataGrid::Close() {
    CloseControl(control_.get());
}

bool DataGrid::IsOpen() const {
    return State() && State()->open;
}

DataGridRow DataGrid::Row(int y) const {
    if (!control_)
        return {};
    // The bound function hands over a reference, so the handle adopts it without counting again;
    // Column() and Selection() do the same.
    return DataGridRow(ObjectRef::Adopt(Bindings().Row(control_.get(), y)));
}

DataGridColumn DataGrid::Column(int x) const {
    if (!control_)
        return {};
    return DataGridColumn(ObjectRef::Adopt(Bindings().Column(control_.get(), x)));
}

void DataGrid::MakeRowStatic(int rowNumber) const {
    if (control_)
        Bindings().MakeRowStatic(control_.get(), rowNumber);
}

void DataGrid::ReQuery(int rowCount, bool clearStaticCache) const {
    if (control_)
        Bindings().ReQuery(control_.get(), rowCount, clearStaticCache);
}

DataGridSelection DataGrid::Selection() const {
    if (!control_)
        return {};
    return DataGridSelection(ObjectRef::Adopt(Bindings().Selection(control_.get())));
}

int DataGrid::Integer(std::string_view property) const {
    const BoundProperty* p = PropertyNamed(property);
    return p ? p->Integer(control_.get()) : 0;
}

void DataGrid::SetInteger(std::string_view property, int value) const {
    if (const BoundProperty* p = PropertyNamed(property))
        p->SetInteger(control_.get(), value);
}

bool DataGrid::Boolean(std::string_view property) const {
    const BoundProperty* p = PropertyNamed(property);
    return p && p->Boolean(control_.get());
}

void DataGrid::SetBoolean(std::string_view property, bool value) const {
    if (const BoundProperty* p = PropertyNamed(property))
        p->SetBoolean(control_.get(), value);
}

QString DataGrid::String(std::string_view property) const {
    const BoundProperty* p = PropertyNamed(property);
    return p ? p->String(control_.get()) : QString();
}

void DataGrid::SetString(std::string_view property, const QString& value) const {
    if (const BoundProperty* p = PropertyNamed(property))
        p->SetString(control_.get(), value);
}

} // namespace plugin
