#pragma once

#include <QString>

namespace platform {

// The application base: runs the event loop, raises the open event
// once the loop has started, and quits with an exit code. Subclasses implement Event_Open.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Starts the event loop, raises Event_Open from inside it and returns the exit code.
    int Run();

    // Asks the event loop to end with the given exit code. Code that called Quit must return
    // at once: QuitRequested() tells callers further up that start-up is over.
    void Quit(int exitCode = 0);
    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }

    int MajorVersion() const;
    int MinorVersion() const;

protected:
    virtual void Event_Open() = 0;

private:
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

} // namespace platform
