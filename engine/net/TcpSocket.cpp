/*
 * Owns one TCP descriptor, held in an atomic where -1 means closed. connect or adopt supplies it,
 * the other calls load it once and work on that copy, and close swaps it out. connect waits in
 * non-blocking mode to honour its deadline, then restores blocking mode, so later waits are
 * bounded by setTimeouts. connect, read and writeAll leave their failure reason in lastError_.
 */
#include "engine/net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/net/SocketAddress.h"

namespace engine {

namespace {

std::string systemError(int code) { return std::strerror(code); }

// Splits into seconds and microseconds: 1500 ms becomes 1 s and 500000 µs.
timeval toTimeval(std::chrono::milliseconds ms) {
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(ms.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((ms.count() % 1000) * 1000);
    return tv;
}

}  // namespace

TcpSocket::~TcpSocket() { close(); }

bool TcpSocket::connect(const IPAddress& ip, int port, std::chrono::milliseconds deadline, std::string* error,
                        const std::atomic<bool>* cancel) {
    close();
    // The reason is built before this runs, so the close here cannot disturb the errno it came
    // from.
    auto fail = [&](const std::string& why) {
        lastError_ = why;
        if (error) *error = why;
        close();
        return false;
    };
    if (port <= 0 || port > 65535) return fail("port " + std::to_string(port) + " is outside 1 to 65535");
    const int fd = ::socket(ip.family == IPAddress::Family::V4 ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail(systemError(errno));
    // Stored before connecting so that close() in fail releases it.
    fd_.store(fd);
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    sockaddr_storage address;
    const socklen_t len = toSocketAddress(ip, port, address);
    // A return of 0 means the connection was made at once and no wait is needed.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), len) != 0) {
        if (errno != EINPROGRESS) return fail(systemError(errno));
        // The steady clock does not jump when the system time is changed.
        const auto end = std::chrono::steady_clock::now() + deadline;
        for (;;) {
            if (cancel && cancel->load()) return fail("connect cancelled");
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return fail("connect timed out");
            pollfd p{fd, POLLOUT, 0};
            // Waits in slices so a set cancel flag is noticed soon: with 120 ms left and no event,
            // the waits are about 50, 50 and 20 ms. A signal just starts another round.
            const int rc = ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
            if (rc < 0 && errno != EINTR) return fail(systemError(errno));
            if (rc > 0) break;
        }
        // Becoming writable says the attempt is over, not that it succeeded; SO_ERROR holds the
        // outcome, such as a refused connection.
        int soError = 0;
        socklen_t soLen = sizeof soError;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &soLen);
        if (soError != 0) return fail(systemError(soError));
    }
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    lastError_.clear();
    return true;
}

// Ownership passes to this object, which closes the descriptor later. Its blocking mode is left as
// it came.
void TcpSocket::adopt(int fd) {
    close();
    fd_.store(fd);
}

void TcpSocket::setTimeouts(std::chrono::milliseconds send, std::chrono::milliseconds receive) {
    const int fd = fd_.load();
    // Nothing is remembered for a later descriptor, so options must be set after connect or adopt.
    if (fd < 0) return;
    const timeval s = toTimeval(send), r = toTimeval(receive);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &s, sizeof s);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &r, sizeof r);
}

void TcpSocket::setNoDelay(bool on) {
    const int fd = fd_.load();
    if (fd < 0) return;
    const int value = on ? 1 : 0;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &value, sizeof value);
}

void TcpSocket::setBlocking(bool blocking) {
    const int fd = fd_.load();
    if (fd < 0) return;
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK));
}

int TcpSocket::receiveBufferSize() const {
    const int fd = fd_.load();
    int value = 0;
    socklen_t len = sizeof value;
    // 0 stands for both a closed socket and a failed query.
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &value, &len) != 0) return 0;
    return value;
}

void TcpSocket::setReceiveBufferSize(int bytes) {
    const int fd = fd_.load();
    if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

int TcpSocket::pollReadable(std::chrono::microseconds timeout) const {
    const int fd = fd_.load();
    if (fd < 0) return -1;
    pollfd p{fd, POLLIN, 0};
    // Rounds up to whole milliseconds, so a wait of 1 µs becomes 1 ms rather than none, while 0
    // still returns at once.
    const int rc = ::poll(&p, 1, static_cast<int>((timeout.count() + 999) / 1000));
    // A signal counts as nothing ready, so 0 can come before the full time has passed.
    if (rc < 0) return errno == EINTR ? 0 : -1;
    return rc > 0 ? 1 : 0;
}

long TcpSocket::read(void* buffer, std::size_t length) {
    const int fd = fd_.load();
    if (fd < 0) {
        lastError_ = "socket closed";
        return -1;
    }
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, length, 0);
        if (n >= 0) return static_cast<long>(n);
        if (errno == EINTR) continue;
        // A blocking socket reports an expired SO_RCVTIMEO as EAGAIN. In non-blocking mode the
        // same text only means that no data was waiting.
        lastError_ = errno == EAGAIN || errno == EWOULDBLOCK ? "read timed out" : systemError(errno);
        return -1;
    }
}

bool TcpSocket::writeAll(const void* data, std::size_t length) {
    const int fd = fd_.load();
    if (fd < 0) {
        lastError_ = "socket closed";
        return false;
    }
    const auto* p = static_cast<const unsigned char*>(data);
    while (length > 0) {
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE,
        // which would end the process by default.
        const ssize_t n = ::send(fd, p, length, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            lastError_ = errno == EAGAIN || errno == EWOULDBLOCK ? "write timed out" : systemError(errno);
            return false;
        }
        // send may take only part of the data. The time-out applies to each send, not the whole
        // write, and after a failure some bytes may already be out.
        p += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

void TcpSocket::interrupt() {
    const int fd = fd_.load();
    // Shutting down without closing keeps the descriptor number reserved while another thread may
    // still be blocked on it.
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

void TcpSocket::close() {
    // The exchange gives the descriptor to one caller only, so repeated calls never close a number
    // the system has since reused.
    const int fd = fd_.exchange(-1);
    if (fd >= 0) ::close(fd);
}

}  // namespace engine
