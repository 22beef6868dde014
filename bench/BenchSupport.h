#pragma once

// What the benchmarks of the program's objects share: the start-up, and the floors of a generation.
#include "core/App.h"
#include "tests/support/ProgramEnvironment.h"

namespace bench {

using Screen = ProgramEnvironment::Screen;

// The program's start-up with the grid plug-in loaded, as every benchmark of the program's
// objects starts; headless unless asked otherwise.
class Toolkit {
public:
    Toolkit(int& argc, char** argv, Screen screen = Screen::Offscreen);
    // False, after saying so, when the plug-in could not be loaded.
    bool Loaded() const { return loaded_; }

private:
    ProgramEnvironment environment_;
    bool loaded_;
};

// The toolkit and the program's App, set up with its database in the private data folder.
class Program : public Toolkit {
public:
    Program(int& argc, char** argv, Screen screen = Screen::Offscreen);
    App& app() { return app_; }

private:
    App app_;
};

// Replaces the words of the category with words "word0", "word1", ..., each a prefix and a suffix.
void FillCategory(App& app, int categoryId, int words);

// The floor of a generation: the names of the list inserted again with one prepared statement,
// straight through SQLite, on a connection of its own configured like the program's, then removed.
// In milliseconds.
double InsertFloor(App& app, int listId, bool oneTransaction);

} // namespace bench
