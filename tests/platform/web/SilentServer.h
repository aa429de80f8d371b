#pragma once

// Loopback sockets for the web tests and benchmarks: one that takes connections into its backlog and
// never answers, and a port with nothing listening on it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace web_tests {

/// A TCP socket bound to 127.0.0.1 on a port the system picks, which `port` receives.
inline int bindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return fd;
}

/// A listening socket nobody accepts from: connections complete in the kernel, no byte ever comes back.
class SilentServer {
public:
    SilentServer() : fd_(bindLoopback(port_)) { ::listen(fd_, 16); }
    ~SilentServer() { ::close(fd_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int port_ = 0;
    int fd_ = -1;
};

/// A loopback port with nothing listening on it (bound, then closed again).
inline int closedPort() {
    int port = 0;
    ::close(bindLoopback(port));
    return port;
}

} // namespace web_tests
