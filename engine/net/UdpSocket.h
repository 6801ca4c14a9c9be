#pragma once
// A UDP datagram socket: a client connected to one peer (it then takes datagrams from that peer
// only), or a socket bound to a local address that answers whoever wrote (servers in tests).
// One owner thread; `close` from the owner only.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/net/IPAddress.h"

namespace engine {

class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Makes a socket of the address's family and fixes its peer; false (with the reason) on failure.
    bool connect(const IPAddress& ip, int port, std::string* error = nullptr);
    // Makes a socket bound to the local address and port (0: any free port); false on failure.
    bool bind(const IPAddress& ip, int port, std::string* error = nullptr);
    // The local port after connect or bind; 0 when closed.
    int localPort() const;
    bool isOpen() const { return fd_.load() >= 0; }

    void setSendTimeout(std::chrono::milliseconds timeout);
    // Sends one datagram to the connected peer; false on failure.
    bool send(const void* data, std::size_t length);
    // Waits up to the timeout for one datagram: its length (>= 0), -2 when nothing came in time,
    // -1 on an error (a refused port included).
    static constexpr long timedOut = -2;
    long receive(void* buffer, std::size_t length, std::chrono::milliseconds timeout);

    // Bound sockets: one datagram with its sender, and an answer to a sender.
    struct Peer {
        IPAddress ip;
        int port = 0;
    };
    long receiveFrom(void* buffer, std::size_t length, std::chrono::milliseconds timeout, Peer* from);
    bool sendTo(const void* data, std::size_t length, const Peer& to);

    void close();

private:
    std::atomic<int> fd_{-1};
};

}  // namespace engine
