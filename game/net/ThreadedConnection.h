#pragma once
// One TCP connection to one gateway address and port, carrying the packet frames inside TLS (or,
// with encryption switched off, over plain TCP, which only loopback addresses get). Each object owns
// a receive thread, which connects, runs the TLS handshake, polls and reads and cuts the bytes into
// frames, and a send thread, which writes what callers queued. Nothing here touches the game: each
// frame becomes a packet through NetworkPacketHandler::buildPacket and goes to its queues, which the
// main thread drains. Used once: after Stopped it never connects again.
//
// The TLS layer takes TLS 1.2 or newer, checks the server's chain against the system's trust store
// (and an extra file of roots where one is configured) and its name against the configured server
// name, and also wants 128-bit cipher and message-check strengths.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/app/ManualResetEvent.h"
#include "engine/net/IPAddress.h"
#include "engine/net/TcpSocket.h"
#include "engine/net/TlsClientStream.h"
#include "game/base/ByteArray.h"

namespace Network {

class ThreadedConnection : public std::enable_shared_from_this<ThreadedConnection> {
public:
    // The connection states the manager watches (the transport uses NotConnected, Stopped,
    // Handshake, Encrypted and Disconnected).
    enum class State : std::int32_t {
        NotConnected = 0, Stopped = 1, ResolvingDNS = 2, NoPolicy = 3, GotPolicy = 4, Connecting = 5, Handshake = 6,
        Encrypted = 7, Disconnected = 8
    };

    // What the TLS handshake checks the server against, read when the attempt is made.
    struct Security {
        std::string serverName;      // the configured host name of the game server, never the gateway's address
        std::string extraTrustFile;  // PEM roots trusted besides the system's (tests); empty for none
        // The manager's certificate decision on what the check found (none: any finding refuses).
        std::function<bool(int policyErrors)> decide;
    };

    static constexpr std::int32_t maxBufferLen = 10485760;  // a receive buffer never reaches this size
    static constexpr std::int32_t maxFrameLen = 10485759;   // the longest frame the protocol states
    static constexpr std::int32_t initialBufferLen = 102400;
    static constexpr std::int64_t connectTimeout = 30000;   // ms in NotConnected before the send thread closes
    static constexpr int maxFramesPerCut = 1000;
    // Recent failed TLS handshakes of the process (0 to 5): each makes the next handshake's time-outs
    // a second longer.
    static inline std::atomic<int> handshakeFailures{0};
    // Receive threads still running, their connections not yet gone (a test waits for 0 before the
    // process ends, as a thread may outlive the manager that started it).
    static inline std::atomic<int> receiveThreadsRunning{0};

    // Made through start(), which also starts the receive thread.
    static std::shared_ptr<ThreadedConnection> start(const engine::IPAddress& ip, int port, bool encrypted,
                                                     int simulateDelayMillis, Security security = {});
    ~ThreadedConnection();
    ThreadedConnection(const ThreadedConnection&) = delete;
    ThreadedConnection& operator=(const ThreadedConnection&) = delete;

    // True from construction until the receive thread has finished its last clean-up.
    bool alive() const { return _alive.load(); }
    // Disconnected now; the receive thread closes the socket on its next pass (then Stopped).
    void close();
    // Both threads end: the send thread within 1 s, the receive thread when its pass ends.
    void stop();
    const engine::IPAddress& getIp() const { return ip; }
    int getPort() const { return port; }
    State getState() const { return state.load(); }
    // Queues len bytes of source from offset (copied). Only while the connection is Encrypted (ready).
    bool sendData(const std::uint8_t* source, std::int32_t offset, std::int32_t len);

    // Cuts complete frames off the front of a buffer and delivers them; at most 1000 per call. A
    // frame longer than the capacity makes the buffer grow to fit it, up to the protocol's longest
    // frame; a bad length empties the buffer, ends the connection (when there is one) and gives false.
    static bool readPackets(ThreadedConnection* connection, std::int32_t& count, std::shared_ptr<Bytes>& buffer);

    // The large packet being joined on this connection's receive thread, or none.
    std::shared_ptr<ByteArray> largePacketData;

    std::atomic<std::int64_t> lastPing{0};  // the last round trip in ms
    std::string ipString;
    std::atomic<float> timeSinceLastPingAttempt{0};
    std::atomic<float> timeSinceLastAlive{0};
    std::atomic<std::int64_t> ticksStart{0};
    // Bytes taken by sendData, and bytes the send thread has written to the peer.
    std::atomic<std::int64_t> queuedBytes{0};
    std::atomic<std::int64_t> writtenBytes{0};
    // A receiving thread's large-transfer acknowledgement, written with this connection's own writer.
    bool sendPingThreaded(std::int64_t ticks);

private:
    ThreadedConnection(const engine::IPAddress& ip, int port, bool encrypted, int simulateDelayMillis, Security security);
    void runReceiveThread();
    void runReceiveThread_connect();
    void runReceiveThread_handshake();
    void runReceiveThread_encrypted();
    void runSendThread();
    void sendThread_doWork();
    void makeSendBuffers();
    void closeSocket();
    void simulatedDelay() const;
    std::int64_t elapsedMs() const;

    const engine::IPAddress ip;
    const int port;
    const bool encrypted;
    const int simulateDelayMillis;
    const Security security;

    std::thread receiveThread;
    std::thread sendThread;
    engine::ManualResetEvent sendThreadReset{false};
    std::atomic<bool> keepalive{true};
    std::atomic<bool> stopping{false};  // ends a connect that is still waiting
    const int managerGeneration;        // the connection manager it was made under
    std::atomic<bool> _alive{true};
    std::atomic<State> state{State::NotConnected};
    std::chrono::steady_clock::time_point timerStart;

    // Guards the socket and the TLS stream and serialises every read, write and the TLS set-up.
    std::mutex _writeLock;
    std::unique_ptr<engine::TcpSocket> socket;       // guarded by _writeLock
    std::unique_ptr<engine::TlsClientStream> ssl;    // guarded by _writeLock
    std::atomic<bool> socketOpen{false};

    // Receive thread only.
    std::shared_ptr<Bytes> buffer;
    std::int32_t bufferCount = 0;

    // Guards which send buffer is current and every append to it.
    std::mutex _sendBufferLock;
    std::shared_ptr<ByteArray> sendBuffer, sendBuffer1, sendBuffer2;  // guarded by _sendBufferLock
};

}  // namespace Network
