#pragma once

// The start-up that every test and benchmark binary shares: the Qt application, set up as the
// program sets itself up, in surroundings of its own.
#include <QApplication>
#include <QString>
#include <QTemporaryDir>

// Before the application exists: the platform, a private data folder (XDG_DATA_HOME), every
// service address pointed at a closed port on 127.0.0.1 so that nothing reaches out, the reseller
// account fixed, and the web engine prepared. After: the toolkit font and the widget services.
// A binary that serves a service itself points its variable at its own server after this start-up.
class ProgramEnvironment {
public:
    // Where the windows show: nowhere, or on the X display named by DISPLAY.
    enum class Screen { Offscreen, Display };

    ProgramEnvironment(int& argc, char** argv, Screen screen = Screen::Offscreen);

    // Removes everything the program stored in the data folder, for a start on new files.
    void EmptyDataHome() const;

private:
    struct Surroundings {
        explicit Surroundings(Screen screen);
        QTemporaryDir dataHome;
    } surroundings_;
    QApplication application_;
};
