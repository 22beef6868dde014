#pragma once

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

// A listening TCP socket on 127.0.0.1 with a free port, for servers that run in a thread of
// their own (a test's or a benchmark's); *port gets the port. A socket that cannot be made,
// bound or set listening throws std::system_error naming the step, so that a server never
// starts without its port. Header-only, so that a benchmark can use it without the test
// libraries.
inline int ListenOnLoopback(int* port) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0)
        throw std::system_error(errno, std::generic_category(), "socket for 127.0.0.1");
    const auto fail = [listener](const char* step) {
        const int error = errno;
        close(listener);
        throw std::system_error(error, std::generic_category(), step);
    };
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        fail("bind to 127.0.0.1");
    if (listen(listener, 1) != 0)
        fail("listen on 127.0.0.1");
    socklen_t length = sizeof address;
    if (getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        fail("port of the socket on 127.0.0.1");
    *port = ntohs(address.sin_port);
    return listener;
}
