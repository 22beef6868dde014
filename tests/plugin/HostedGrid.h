// A DataGrid of the program's kind shown in a HostedControl of a fixed size, with the recording
// theme backend installed so that glyph calls are recorded and draw nothing: pixels then come
// only from the grid's own fills, lines, copies and text.
#pragma once

#include "tests/plugin/GridTestHost.h"

#include "platform/graphics/RecordingThemeBackend.h"
#include "platform/plugin/DataGrid.h"
#include "platform/plugin/HostedControl.h"

#include <QImage>

#include <memory>
#include <vector>

namespace gridtest {

class HostedGrid {
public:
    // recordTheme false keeps the QStyle backend (for pictures to look at).
    HostedGrid(int width, int height, bool recordTheme = true);
    ~HostedGrid();
    HostedGrid(const HostedGrid&) = delete;
    HostedGrid& operator=(const HostedGrid&) = delete;

    // Opens the grid (handlers in grid.events are set before) and sets every colour to a
    // distinct value with its switch on.
    void Open();
    // Any DataGrid property by name (integers and colours, booleans), through its binding.
    void Set(const char* property, int value) const;
    void SetFlag(const char* property, bool value) const;
    // Draws through the host's paint entry and answers a copy of the backing image.
    QImage Render();
    // The recorded glyph calls of one kind since the last Clear.
    std::vector<platform::graphics::ThemeCall> Calls(platform::graphics::ThemeCall::Kind kind) const {
        return theme.CallsOf(kind);
    }

    // The distinct colours Open sets.
    static constexpr QRgb kOddCell = 0xFFC0FFC0, kEvenCell = 0xFFC0C0FF, kGridLine = 0xFF804020,
                          kOddBack = 0xFF006060, kEvenBack = 0xFF606000, kOutOfBoundsLine = 0xFF400040,
                          kSelection = 0xFFFF8080;

    bool loaded;
    platform::graphics::RecordingThemeBackend theme;
    plugin::DataGrid grid;
    std::unique_ptr<plugin::HostedControl> view;
};

// The top of screen row i (from 1) of a grid at the window's corner, with or without header.
inline int RowTop(int i, bool header = true, int rowHeight = 16) {
    return (header ? 18 : 2) + (i - 1) * rowHeight;
}

} // namespace gridtest
