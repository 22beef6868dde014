#pragma once

// What the benchmarks of the real main window share: opening it on the display and letting the
// event loop run.
#include "bench/BenchSupport.h"
#include "bench/VirtualDisplay.h"

class frmMain;

namespace bench {

// The program on an X display of its own, its grid plug-in loaded and its database open.
struct DisplayedProgram {
    DisplayedProgram(int& argc, char** argv) : program(argc, argv, Screen::Display) {}
    // False, after saying why, when there is no display or no plug-in.
    bool Ready() const { return display.Ready() && program.Loaded(); }

    VirtualDisplay display; // made first: the toolkit needs the display
    Program program;
};

// Opens the window and waits until it shows on the display and its news view has loaded.
frmMain& OpenWindow();

// Lets the event loop run for that long.
void ProcessEventsFor(int ms);

} // namespace bench
