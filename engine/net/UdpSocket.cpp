/*
 * Exchanges single datagrams over one descriptor held in fd_, where -1 means closed. connect and
 * bind each drop any earlier socket before making a new one, and the calls that use the socket
 * load fd_ first and give up at once when it is closed. Both receiving calls poll for the given
 * time and then read without blocking, which keeps a time-out (timedOut) apart from an error (-1)
 * and from an empty datagram (0).
 */
#include "engine/net/UdpSocket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/net/SocketAddress.h"

namespace engine {

namespace {

// Waits until a datagram is there: 1, 0 when the time ran out, -1 on an error.
int waitReadable(int fd, std::chrono::milliseconds timeout) {
    // poll reports error conditions even though only POLLIN is asked for, so a pending socket
    // error also counts as ready; the read that follows then picks up its code.
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        const int rc = ::poll(&p, 1, static_cast<int>(timeout.count()));
        // A signal that interrupts poll is no fault of the socket, so the wait starts again.
        if (rc < 0 && errno == EINTR) continue;
        if (rc < 0) return -1;
        return rc > 0 ? 1 : 0;
    }
}

}  // namespace

UdpSocket::~UdpSocket() { close(); }

bool UdpSocket::connect(const IPAddress& ip, int port, std::string* error) {
    close();
    // The code is passed by value: errno is read at the call, before close() can overwrite it.
    auto fail = [&](int code) {
        if (error) *error = std::strerror(code);
        close();
        return false;
    };
    if (port <= 0 || port > 65535) {
        if (error) *error = "port " + std::to_string(port) + " is outside 1 to 65535";
        return false;
    }
    const int fd = ::socket(ip.family == IPAddress::Family::V4 ? AF_INET : AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail(errno);
    // Stored before the next step can fail, so that the close() inside fail releases this
    // descriptor.
    fd_.store(fd);
    sockaddr_storage address;
    const socklen_t len = toSocketAddress(ip, port, address);
    // On a datagram socket this sends nothing; it only fixes the peer. Success therefore does not
    // show that anyone listens there.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), len) != 0) return fail(errno);
    return true;
}

bool UdpSocket::bind(const IPAddress& ip, int port, std::string* error) {
    close();
    auto fail = [&](int code) {
        if (error) *error = std::strerror(code);
        close();
        return false;
    };
    const int fd = ::socket(ip.family == IPAddress::Family::V4 ? AF_INET : AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail(errno);
    fd_.store(fd);
    // An IPv6 socket is kept to IPv6 traffic, whatever the system's default, so an IPv4 socket can
    // hold the same port beside it.
    if (ip.family == IPAddress::Family::V6) {
        const int only = 1;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
    }
    sockaddr_storage address;
    const socklen_t len = toSocketAddress(ip, port, address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), len) != 0) return fail(errno);
    return true;
}

int UdpSocket::localPort() const {
    const int fd = fd_.load();
    if (fd < 0) return 0;
    sockaddr_storage address{};
    socklen_t len = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &len) != 0) return 0;
    Peer self;
    return fromSocketAddress(address, self.ip, self.port) ? self.port : 0;
}

void UdpSocket::setSendTimeout(std::chrono::milliseconds timeout) {
    const int fd = fd_.load();
    if (fd < 0) return;
    timeval tv{};
    // Split into whole seconds and the rest in microseconds: 1500 ms gives tv_sec 1 and tv_usec
    // 500000. The option belongs to the present descriptor, so it must be set again after a new
    // connect or bind.
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

bool UdpSocket::send(const void* data, std::size_t length) {
    const int fd = fd_.load();
    if (fd < 0) return false;
    return ::send(fd, data, length, MSG_NOSIGNAL) == static_cast<ssize_t>(length);
}

long UdpSocket::receive(void* buffer, std::size_t length, std::chrono::milliseconds timeout) {
    const int fd = fd_.load();
    if (fd < 0) return -1;
    const int ready = waitReadable(fd, timeout);
    if (ready <= 0) return ready == 0 ? timedOut : -1;
    // Linux may report a datagram as ready and then drop it, for instance on a bad checksum.
    // MSG_DONTWAIT keeps the read from blocking past the time-out in that case, and the result
    // counts as timedOut.
    const ssize_t got = ::recv(fd, buffer, length, MSG_DONTWAIT);
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? timedOut : -1;
    return static_cast<long>(got);
}

long UdpSocket::receiveFrom(void* buffer, std::size_t length, std::chrono::milliseconds timeout, Peer* from) {
    const int fd = fd_.load();
    if (fd < 0) return -1;
    const int ready = waitReadable(fd, timeout);
    if (ready <= 0) return ready == 0 ? timedOut : -1;
    sockaddr_storage address{};
    socklen_t len = sizeof address;
    const ssize_t got = ::recvfrom(fd, buffer, length, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&address), &len);
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? timedOut : -1;
    if (from) fromSocketAddress(address, from->ip, from->port);
    return static_cast<long>(got);
}

bool UdpSocket::sendTo(const void* data, std::size_t length, const Peer& to) {
    const int fd = fd_.load();
    if (fd < 0) return false;
    sockaddr_storage address;
    const socklen_t len = toSocketAddress(to.ip, to.port, address);
    return ::sendto(fd, data, length, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&address), len) ==
           static_cast<ssize_t>(length);
}

void UdpSocket::close() {
    // The exchange takes the descriptor out in one step, so a second close, or the destructor
    // after it, finds -1 and does nothing.
    const int fd = fd_.exchange(-1);
    if (fd >= 0) ::close(fd);
}

}  // namespace engine
