// A hosted 300 x 200 grid with 100 rows (three columns of 60 pixels) whose owner records every
// input event with its arguments, with the host's clock, double-click time and pointer scripted.
// Presses, drags and releases go to the grid's callbacks in window coordinates, which equal the
// control's own since the widget is the window.
#pragma once

#include "tests/plugin/HostedGrid.h"

#include "pluginabi/PluginABI.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gridtest {

class InputGrid {
public:
    explicit InputGrid(int rows = 100);
    const int rows;
    ~InputGrid();
    InputGrid(const InputGrid&) = delete;
    InputGrid& operator=(const InputGrid&) = delete;

    // The local point in the middle of a cell (row counted on screen from 1).
    static int X(int column) { return 60 * column - 30; }
    static int Y(int screenRow) { return 17 + 16 * screenRow - 8; }

    bool Press(int x, int y, int modifiers = 0) const;
    void Drag(int x, int y) const;
    void Release(int x, int y) const;
    bool Click(int x, int y, int modifiers = 0) const; // press and release
    bool Key(int keyCode, int modifiers = 0) const;
    bool Wheel(int deltaX, int deltaY) const;
    void SetTicks(uint32_t ticks) const;
    // Column 1 becomes a check-box (factory 3) or another kind of column; the rows are reloaded
    // to get cells of that kind.
    void MakeCheckBoxColumn(int factory = 3);

    int Count(const std::string& name) const;
    // The arguments of the last event of that name; empty when none was raised.
    std::vector<int> Last(const std::string& name) const;
    std::vector<std::string> Names() const;
    void Clear() { events.clear(); }

    // The selection: first and last row and column.
    int Selected(const char* property) const;
    REALcontrolInstance Control() const { return host.grid.Instance(); }

    HostedGrid host;
    std::vector<EventRecord> events;
    // What the MouseDown and KeyDown handlers answer, and whether they set CancelEventAction.
    bool handlerAnswer = false;
    bool cancel = false;
};

} // namespace gridtest
