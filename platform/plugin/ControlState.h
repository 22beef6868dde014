// What the host knows about one control instance besides the plug-in's control data: its
// place and flags as the window sets them, its owner on the program side, the owner's
// event handlers (a subclass's handler wins over the instance's) and counters of the
// redraws the control asked for.
#pragma once

#include "pluginabi/PluginABI.h"

#include <functional>
#include <vector>

namespace platform::graphics {
class Port;
}

namespace plugin {

enum class HandlerLayer { Subclass, Instance };

class ControlState {
public:
    explicit ControlState(std::size_t eventCount) : subclass_(eventCount), instance_(eventCount) {}

    void SetHandler(int eventIndex, REALproc handler, HandlerLayer layer);
    // The handler in force for one event: the subclass's when it has one, else the instance's.
    REALproc Handler(int eventIndex) const;

    REALrect bounds{}; // window coordinates; a new control has its record's default size
    bool visible = true;
    bool enabled = true;
    bool focus = false;
    bool tabPageShown = true;
    bool windowActive = true;
    bool open = false;
    void* owner = nullptr; // the program-side object that answers for the control
    int refreshRequests = 0;
    int invalidations = 0;
    // The port of the image the control is drawn into, in window coordinates (its origin is the
    // control's top-left corner), and what the widget hosting it does when the control asks for a
    // redraw now or at the next update. Unset while no widget hosts the control.
    platform::graphics::Port* surface = nullptr;
    std::function<void()> refreshNow;
    std::function<void()> invalidate;
    std::function<void(bool)> setFocus; // takes or gives up the keyboard focus

private:
    std::vector<REALproc> subclass_;
    std::vector<REALproc> instance_;
};

} // namespace plugin
