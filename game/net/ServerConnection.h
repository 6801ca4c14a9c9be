#pragma once
// One connection attempt of the connection manager's second mode (manualThreading off): a record
// whose connect, TLS set-up and receiving run as one chain of operations on a thread of its own,
// each step finishing in its completion (OnConnectCallback, OnAuthenticateCallback,
// OnReceiveCallback), and whose writes go out in order on a writer thread (OnSendCallback). The
// manager checks the records once per frame by their states and the time spent in them.
//
// As in the threaded mode, the TLS check wants the configured server name (never the address),
// the chain and 128-bit strengths; what a caller sends is copied; the receive buffer grows to
// take a longer frame.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/IPAddress.h"
#include "engine/net/TcpSocket.h"
#include "engine/net/TlsClientStream.h"
#include "game/base/ByteArray.h"
#include "game/net/ThreadedConnection.h"

namespace Network {

class ServerConnection : public std::enable_shared_from_this<ServerConnection> {
public:
    using State = ThreadedConnection::State;
    using Ptr = std::shared_ptr<ServerConnection>;

    // What the manager shares with the completions, which run on the records' threads.
    struct Links {
        std::mutex conLock;
        Ptr con;  // the live record; guarded by conLock
        std::mutex listConnectionAttemptsLock;
        std::vector<Ptr> listConnectionAttempts;  // guarded by listConnectionAttemptsLock
        std::atomic<bool> connected{false};
    };

    static constexpr std::int32_t initialBufferLen = 102400;
    static constexpr int timeoutMillis = 5000;

    ServerConnection(std::shared_ptr<Links> links, bool encrypted, ThreadedConnection::Security security);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Begins connecting to an address text and port, with a new record (TLS or plain, checked
    // against the security given) or the one given again; none when the text is no address. The
    // record joins the attempt list.
    static Ptr addConnection(const std::shared_ptr<Links>& links, const std::string& address, std::uint16_t port,
                             bool encrypted, ThreadedConnection::Security security, Ptr reuse = nullptr);

    void setState(State state);
    State getState() const { return m_state.load(); }
    // Ready: the buffer exists, nothing is buffered, the state is Encrypted.
    void encrypted();
    void incrementWritesOngoing();
    void decrementWritesOngoing();
    std::int32_t writesOngoing();
    // Copies the bytes and queues them for the writer; false unless the record is ready.
    bool sendData(const std::uint8_t* data, std::int32_t offset, std::int32_t len);
    // Ends the record: later completions are ignored; a live record stops being live.
    void close();
    // Main thread: waits for the record's threads (they end soon after close).
    void join();
    // The record's threads have all finished.
    bool idle();

    // The record's fields, as the manager reads them.
    std::string ip;
    std::uint16_t port = 0;
    std::atomic<std::int64_t> ticksLastAlive{0};
    std::atomic<std::int32_t> lastPing{-1};
    std::atomic<std::int64_t> ticksEnterState{0};
    std::atomic<std::int64_t> ticksLastPing{0};
    std::atomic<bool> closing{false};
    // Bytes the writer has written so far.
    std::atomic<std::int64_t> writtenBytes{0};

private:
    void run(engine::IPAddress address);
    void OnConnectCallback(bool connected, std::unique_ptr<engine::TcpSocket> fresh);
    void authenticate();
    void OnAuthenticateCallback(bool passed, std::unique_ptr<engine::TlsClientStream> stream);
    void receiveLoop();
    // One received count; false ends the receiving.
    bool OnReceiveCallback(long count);
    void runWriter();
    void OnSendCallback(bool written, std::size_t bytes);
    // Takes the record off the attempt list.
    void drop();
    // Ready and live, unless another record is live already (then this one closes): true when live.
    bool becomeLive();
    // Closes and frees the socket and the stream (the worker as it ends, or close without a worker).
    void releaseSocket();

    std::shared_ptr<Links> links_;
    const bool encrypted_;
    const ThreadedConnection::Security security_;  // read by the TLS set-up
    std::atomic<State> m_state{State::Stopped};

    // Guards the socket and the TLS stream and serialises every read and write through them.
    std::mutex lock_;
    std::unique_ptr<engine::TcpSocket> socket;          // guarded by lock_
    std::unique_ptr<engine::TlsClientStream> sslStream;  // guarded by lock_
    std::atomic<bool> workerRunning_{false};  // the worker owns the socket and releases it as it ends

    // The worker thread only.
    std::shared_ptr<Bytes> buffer;
    std::int32_t dataInBuffer = 0;

    std::mutex lockWritesOngoing;
    std::int32_t _writesOngoing = 0;             // guarded by lockWritesOngoing
    std::deque<std::vector<std::uint8_t>> queue_;  // guarded by lockWritesOngoing
    bool writerRunning_ = false;                 // guarded by lockWritesOngoing

    std::mutex threadsLock_;
    std::thread worker_, writer_;  // guarded by threadsLock_
    std::atomic<bool> workerDone_{true}, writerDone_{true};
};

}  // namespace Network
