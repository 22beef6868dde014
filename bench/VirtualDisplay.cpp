#include "bench/VirtualDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <QByteArray>
#include <QString>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

// xvfb-run keeps its authority file in a folder named after itself.
bool underXvfbRun() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariable("XAUTHORITY").contains("xvfb-run");
}

// The display number that the server writes once it accepts connections, or -1.
int readDisplayNumber(int fd) {
    QByteArray text;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        text += c;
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : -1;
}

} // namespace

VirtualDisplay::VirtualDisplay() {
    ready_ = underXvfbRun() || startServer();
    if (!ready_)
        std::fprintf(stderr, "no X display: run under xvfb-run, or install xvfb (scripts/setup.sh)\n");
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ <= 0)
        return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

// The server picks a free display itself and tells its number through a pipe.
bool VirtualDisplay::startServer() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    const QByteArray fd = QByteArray::number(pipeEnds[1]);
    const char* arguments[] = {"Xvfb",         "-displayfd", fd.constData(), "-screen", "0",
                               "1280x1024x24", "-nolisten",  "tcp",          nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const int failed =
        posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    const int display = failed ? -1 : readDisplayNumber(pipeEnds[0]);
    close(pipeEnds[0]);
    if (failed)
        server_ = -1;
    if (display < 0)
        return false;
    qputenv("DISPLAY", ":" + QByteArray::number(display));
    qunsetenv("XAUTHORITY");
    return true;
}

} // namespace bench
