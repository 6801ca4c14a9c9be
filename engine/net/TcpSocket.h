#pragma once
// A TCP client socket: connect with a deadline, blocking reads and writes bounded by time-outs,
// and a readiness poll. One owner; `interrupt` may come from another thread and wakes a read or
// write that blocks (the owner still closes).

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

#include "engine/net/IPAddress.h"

namespace engine {

class TcpSocket {
public:
    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Connects within the deadline. A set `cancel` flag ends the wait early (checked every 50 ms).
    // On failure the reason is in `error` and the socket is closed.
    bool connect(const IPAddress& ip, int port, std::chrono::milliseconds deadline, std::string* error = nullptr,
                 const std::atomic<bool>* cancel = nullptr);
    // Takes over an accepted or otherwise connected descriptor (servers in tests).
    void adopt(int fd);

    bool isOpen() const { return fd_.load() >= 0; }
    int fd() const { return fd_.load(); }

    // Time-outs of blocking reads and writes; 0 waits without limit.
    void setTimeouts(std::chrono::milliseconds send, std::chrono::milliseconds receive);
    void setNoDelay(bool on);
    // Reads and writes wait (the default) or come back at once with what there is.
    void setBlocking(bool blocking);
    int receiveBufferSize() const;
    void setReceiveBufferSize(int bytes);

    // 1 when a read would not block (data, end of stream or an error waits), 0 when the time ran
    // out, -1 when the socket is closed or the poll failed.
    int pollReadable(std::chrono::microseconds timeout) const;

    // Bytes read (> 0), 0 at the end of the stream, -1 on an error or a time-out.
    long read(void* buffer, std::size_t length);
    // Writes every byte or fails (time-out, peer gone).
    bool writeAll(const void* data, std::size_t length);

    // Wakes a blocked read or write on this socket; safe from another thread.
    void interrupt();
    void close();

    // The reason of the last failed call, as the system reports it.
    const std::string& lastError() const { return lastError_; }

private:
    std::atomic<int> fd_{-1};
    std::string lastError_;
};

}  // namespace engine
