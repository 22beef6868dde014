// The test host: the grid plug-in loaded through its entry point with the program's own
// host code, members bound by their declaration texts, and a grid whose owner records
// every event it receives.
#pragma once

#include "platform/plugin/BoundProperty.h"
#include "platform/plugin/ControlState.h"
#include "platform/plugin/HostObjects.h"
#include "platform/plugin/HostStrings.h"
#include "platform/plugin/HostValues.h"
#include "platform/plugin/PluginLibrary.h"
#include "platform/plugin/PluginRefs.h"
#include "pluginabi/PluginABI.h"

#include <QString>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridtest {

plugin::PluginLibrary& Grid();

// A member by binding text ("DataGrid.Row(y as Integer) as DataGridRow", "...Set").
template <typename F> F Bind(const char* text, const plugin::PluginLibrary& library = Grid()) {
    std::string why;
    auto proc = library.Bind(text, &why);
    if (!proc)
        throw std::runtime_error(why);
    return reinterpret_cast<F>(proc);
}

plugin::BoundProperty Property(const char* className, const char* name);
// A new instance of a companion class, its data constructor run.
plugin::ObjectRef NewObject(const char* className);
QString Text(REALstring text); // gives the reference back
int LiveInstances(const char* className);

struct EventRecord {
    std::string name;
    std::vector<int> args;
};

class RecordingGrid {
public:
    // A DataGrid whose owner handles RequestRowData, SelectionChanged and ControlCreated.
    explicit RecordingGrid(bool open = true, bool handleRows = true, plugin::PluginLibrary& library = Grid());
    ~RecordingGrid();
    RecordingGrid(const RecordingGrid&) = delete;
    RecordingGrid& operator=(const RecordingGrid&) = delete;

    void Open();
    void Close();
    void Paint();
    plugin::ControlState& State() const;

    int Count(const std::string& name) const;
    std::vector<int> RequestedRows() const;
    void ClearLog() { events.clear(); }

    // Integer, Boolean and object properties of the control by name.
    int Integer(const char* name) const;
    void SetInteger(const char* name, int value) const;
    bool Boolean(const char* name) const;
    void SetBoolean(const char* name, bool value) const;

    plugin::ObjectRef Row(int y) const;
    plugin::ObjectRef Column(int x) const;
    plugin::ObjectRef Selection() const;
    void ReQuery(int rows, bool clearPinned) const;

    plugin::PluginLibrary& library;
    REALcontrolInstance control = nullptr;
    std::vector<EventRecord> events;
    std::function<void(int rowNumber, REALobject row)> onRequestRowData;
    std::function<void()> onSelectionChanged;
    std::function<void()> onControlCreated;
};

// Row members, through the bound functions.
plugin::ObjectRef RowCell(REALobject row, int x);
plugin::ObjectRef RowWritableCell(REALobject row, int x);
QString RowCellText(REALobject row, int x);
void SetRowCellText(REALobject row, int x, const QString& text);

} // namespace gridtest
