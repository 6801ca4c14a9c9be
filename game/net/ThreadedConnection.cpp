/*
 * Runs a connection as a state machine on its receive thread: each pass reads the state and
 * connects, does the TLS handshake, reads frames, closes or idles. Once the state is Encrypted,
 * sendData appends to the current one of two buffers and wakes the send thread, which swaps them
 * and writes the full one. Received bytes collect in one buffer, from which readPackets cuts
 * frames and hands them to NetworkPacketHandler. Either thread reports trouble by setting
 * Disconnected, and the receive thread then closes the socket. _writeLock covers the socket and
 * TLS stream, _sendBufferLock the send buffers; closeSocket takes them one after the other, not
 * nested.
 */
#include "game/net/ThreadedConnection.h"

#include <algorithm>
#include <csignal>
#include <cstring>

#include "engine/core/Log.h"
#include "game/base/Tools.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketPing.h"
#include "game/net/PacketPong.h"

namespace Network {

namespace {

// The frame header: a 4-byte big-endian length, which counts these 6 bytes too, and a 2-byte id.
constexpr std::int32_t minFrame = 6;
// One second, at 10000 ticks to the millisecond; a pong with a smaller time stamp gives no round
// trip.
constexpr std::int64_t pingValidTicksMin = 10000000;

// A first byte of 0x80 or more gives a negative length, which readPackets refuses as shorter than
// a header.
std::int32_t bigEndian32(const std::uint8_t* p) {
    return std::int32_t((std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3]);
}

}  // namespace

std::shared_ptr<ThreadedConnection> ThreadedConnection::start(const engine::IPAddress& ip, int port, bool encrypted,
                                                              int simulateDelayMillis, Security security) {
    // The TLS layer writes through the socket itself: a peer that has gone must end the write with
    // an error, not end the game with a signal.
    static const bool pipeIgnored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)pipeIgnored;
    std::shared_ptr<ThreadedConnection> connection(
        new ThreadedConnection(ip, port, encrypted, simulateDelayMillis, std::move(security)));
    // The receive thread holds the connection until it ends.
    ++receiveThreadsRunning;
    // The count went up before the thread exists, so it cannot read 0 while this thread has still
    // to run.
    connection->receiveThread = std::thread([self = connection]() mutable {
        self->runReceiveThread();
        self.reset();  // the connection, its socket and its TLS session go before the count says so
        --receiveThreadsRunning;
    });
    return connection;
}

// Only stores the settings and the manager's current generation; no thread or socket exists until
// start() goes on.
ThreadedConnection::ThreadedConnection(const engine::IPAddress& ip, int port, bool encrypted, int simulateDelayMillis,
                                       Security security)
    : ipString(ip.toString()),
      ip(ip),
      port(port),
      encrypted(encrypted),
      simulateDelayMillis(simulateDelayMillis),
      security(std::move(security)),
      managerGeneration(NetworkClient::managerGeneration.load()) {}

ThreadedConnection::~ThreadedConnection() {
    keepalive = false;
    stopping = true;
    sendThreadReset.set();
    // The last holder may be the receive thread itself, as it ends.
    if (receiveThread.joinable()) {
        // A thread cannot join itself, and a std::thread destroyed while still joinable ends the
        // process, so here it is detached.
        if (receiveThread.get_id() == std::this_thread::get_id()) {
            receiveThread.detach();
        } else {
            // The thread has already given up its own reference, so only the last steps of its
            // lambda are waited for.
            receiveThread.join();
        }
    }
}

// Leaves the socket alone because the receive thread may be polling it without a lock.
void ThreadedConnection::close() { state = State::Disconnected; }

// Waits for neither thread, so the receive thread can call it on itself. keepalive ends both
// loops, stopping breaks off a waiting connect, and the event cuts short the sender's wait.
void ThreadedConnection::stop() {
    keepalive = false;
    stopping = true;
    sendThreadReset.set();
}

// True means queued, not written: the bytes are dropped if the connection closes before the sender
// reaches them.
bool ThreadedConnection::sendData(const std::uint8_t* source, std::int32_t offset, std::int32_t len) {
    if (!source || offset < 0 || len < 0 || state.load() != State::Encrypted || !socketOpen.load()) return false;
    {
        std::lock_guard<std::mutex> lock(_sendBufferLock);
        if (!sendBuffer) return false;
        sendBuffer->AddRange(std::span<const std::uint8_t>(source + offset, std::size_t(len)));
        queuedBytes += len;
    }
    sendThreadReset.set();
    return true;
}

bool ThreadedConnection::sendPingThreaded(std::int64_t ticks) {
    auto writer = std::make_shared<ByteData>();
    writer->m_data = std::make_shared<ByteArray>(22);
    PacketPing ping(PacketID::Ping);
    ping.ticks = ticks;
    if (!ping.write(writer)) return false;
    return sendData(writer->m_data->arr()->data(), 0, writer->m_data->count());
}

std::int64_t ThreadedConnection::elapsedMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - timerStart).count();
}

void ThreadedConnection::simulatedDelay() const {
    if (simulateDelayMillis > 0) std::this_thread::sleep_for(std::chrono::milliseconds(simulateDelayMillis));
}

void ThreadedConnection::makeSendBuffers() {
    std::lock_guard<std::mutex> lock(_sendBufferLock);
    // Replacing existing buffers would lose the bytes queued in them.
    if (sendBuffer1) return;
    sendBuffer1 = std::make_shared<ByteArray>(10240);
    sendBuffer2 = std::make_shared<ByteArray>(10240);
    sendBuffer = sendBuffer1;
}

void ThreadedConnection::runReceiveThread() {
    // Set before the send thread starts, as that thread reads it through elapsedMs() without a
    // lock.
    timerStart = std::chrono::steady_clock::now();
    sendThread = std::thread([this] { runSendThread(); });
    while (keepalive.load()) {
        switch (state.load()) {
        case State::NotConnected: runReceiveThread_connect(); break;
        case State::Handshake: runReceiveThread_handshake(); break;
        case State::Encrypted: runReceiveThread_encrypted(); break;
        case State::Disconnected:
            closeSocket();
            state = State::Stopped;
            break;
        // A stopped connection idles here, still alive, until stop() is called or the manager's
        // generation changes.
        case State::Stopped: std::this_thread::sleep_for(std::chrono::milliseconds(100)); break;
        default: std::this_thread::sleep_for(std::chrono::milliseconds(500)); break;
        }
        // A connection outlives no manager: once the one it was made under is gone, it stops.
        if (NetworkClient::managerGeneration.load() != managerGeneration) stop();
    }
    sendThreadReset.set();
    // The sender uses this object's members, so it must end before this thread lets go of its
    // reference.
    if (sendThread.joinable()) sendThread.join();
    closeSocket();
    state = State::Stopped;
    _alive = false;
}

void ThreadedConnection::runReceiveThread_connect() {
    if (!encrypted && !ip.isLoopback()) {
        engine::Log::error("ThreadedConnection: ", ipString, ":", port,
                           " is not a loopback address; plain connections go only to this machine");
        state = State::Disconnected;
        return;
    }
    // Kept local until connected and set up, so the send thread's closeSocket() cannot meet a
    // half-made socket.
    auto fresh = std::make_unique<engine::TcpSocket>();
    ticksStart = Tools::getTicks();
    std::string why;
    // The connect gives up at the connection's time-out, or when the connection is stopped.
    const auto left = std::chrono::milliseconds(std::max<std::int64_t>(1, connectTimeout - elapsedMs()));
    // With 2000 ms already gone, left is 28000 ms; it never falls below 1 ms.
    if (!fresh->connect(ip, port, left, &why, &stopping)) {
        engine::Log::debug("ThreadedConnection: ", ipString, ":", port, ": ", why);
        state = State::Disconnected;
        return;
    }
    fresh->setTimeouts(std::chrono::milliseconds(5000), std::chrono::milliseconds(5000));
    fresh->setNoDelay(true);
    if (fresh->receiveBufferSize() < 20480) fresh->setReceiveBufferSize(20480);
    {
        std::lock_guard<std::mutex> lock(_writeLock);
        socket = std::move(fresh);
        // Lets sendData test for a socket without _writeLock, which a write or a handshake can
        // hold for long.
        socketOpen = true;
    }
    simulatedDelay();
    if (encrypted) {
        state = State::Handshake;
        NetworkPacketHandler::addMessage(NetworkPacketHandler::MessageType::ConnectOkStartHandshake, 0);
    } else {
        // Must come before the state change, since sendData needs a buffer as soon as it sees
        // Encrypted.
        makeSendBuffers();
        state = State::Encrypted;
    }
}

void ThreadedConnection::runReceiveThread_handshake() {
    std::unique_lock<std::mutex> lock(_writeLock);
    if (!socket) {
        lock.unlock();
        // Sleeps with the lock released, so other users of the socket are not held up.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return;
    }
    auto stream = std::make_unique<engine::TlsClientStream>();
    engine::TlsClientStream::Options options;
    options.serverName = security.serverName;
    options.extraTrustFile = security.extraTrustFile;
    options.decide = security.decide;
    // Three recent failures give 8000 ms; the cap of five keeps it at 10000 ms or less.
    options.timeout = std::chrono::milliseconds(5000 + 1000 * handshakeFailures.load());
    simulatedDelay();
    std::string why;
    const bool passed = stream->handshake(*socket, options, &why);
    const bool strong = passed && stream->isEncrypted() && stream->cipherBits() >= 128 && stream->macBits() >= 128;
    if (strong) {
        ssl = std::move(stream);
        lock.unlock();
        simulatedDelay();
        makeSendBuffers();
        state = State::Encrypted;
        // The counter is static, so one success clears it for every connection of the process.
        handshakeFailures = 0;
        return;
    }
    lock.unlock();
    engine::Log::warning("ThreadedConnection: TLS with ", ipString, ":", port, " refused: ",
                         passed ? "the session is weaker than 128 bits" : why);
    int failures = handshakeFailures.load();
    // Other connections may change the counter meanwhile. A failed exchange reloads failures and
    // the limit is tested again, where a plain increment could pass 5.
    while (failures < 5 && !handshakeFailures.compare_exchange_weak(failures, failures + 1)) {
    }
    state = State::Disconnected;
}

void ThreadedConnection::runReceiveThread_encrypted() {
    // Data the TLS layer already holds counts as readable: the socket's poll cannot see it.
    bool readable = false;
    {
        std::lock_guard<std::mutex> lock(_writeLock);
        if (!socket || (encrypted && !ssl)) {
            state = State::Disconnected;
            return;
        }
        readable = encrypted && ssl->pending() > 0;
    }
    if (!readable) {
        // The pointer is copied out so that the poll, up to 250 ms, runs without _writeLock and
        // the sender can write meanwhile.
        engine::TcpSocket* s = nullptr;
        {
            std::lock_guard<std::mutex> lock(_writeLock);
            s = socket.get();
        }
        // Only this thread replaces or clears the socket, so it stays valid through the poll.
        if (!s || s->pollReadable(std::chrono::microseconds(250000)) != 1) return;
    }
    if (!buffer) {
        buffer = std::make_shared<Bytes>(std::size_t(initialBufferLen));
        bufferCount = 0;
    }
    long got = 0;
    {
        std::lock_guard<std::mutex> lock(_writeLock);
        // Tested again because the lock was released during the poll.
        if (!socket || (encrypted && !ssl)) {
            state = State::Disconnected;
            return;
        }
        // Never 0: readPackets leaves less than a full buffer, having grown it for a frame it
        // still waits for.
        const std::size_t room = buffer->size() - std::size_t(bufferCount);
        // TLS reads only what is there: a readable socket may hold just the protocol's own records.
        got = encrypted ? ssl->readAvailable(*socket, buffer->data() + bufferCount, room, nullptr)
                        : socket->read(buffer->data() + bufferCount, room);
        // With TLS, 0 means no application data yet; on a plain socket it is the end of the stream
        // and falls through.
        if (got == 0 && encrypted) return;
    }
    // The end of the stream (a close notify or the peer gone) ends the connection, as an error does.
    if (got <= 0) {
        state = State::Disconnected;
        return;
    }
    bufferCount += std::int32_t(got);
    if (bufferCount < minFrame) return;
    simulatedDelay();
    // Both arguments go by reference: the call lowers bufferCount by what it cut and may put a
    // larger buffer in the member.
    readPackets(this, bufferCount, buffer);
}

bool ThreadedConnection::readPackets(ThreadedConnection* connection, std::int32_t& count, std::shared_ptr<Bytes>& buf) {
    // After a bad length nothing tells where the next frame begins, so all buffered bytes go.
    auto bad = [&] {
        count = 0;
        if (connection) connection->state = State::Disconnected;
        return false;
    };
    for (int frames = 0; frames < maxFramesPerCut; ++frames) {
        if (count < minFrame || !buf) return true;
        const std::int32_t len = bigEndian32(buf->data());
        const std::int16_t id = std::int16_t((std::uint16_t((*buf)[4]) << 8) | (*buf)[5]);
        if (len < minFrame || len > maxFrameLen) return bad();
        if (std::size_t(len) > buf->size()) {
            // A frame longer than the buffer: room for it, by doubling.
            std::size_t capacity = buf->size();
            while (capacity < std::size_t(len)) capacity *= 2;
            // A frame of 150000 bytes takes a buffer of 102400 to 204800. Only the count bytes
            // received so far are copied.
            auto grown = std::make_shared<Bytes>(capacity);
            std::memcpy(grown->data(), buf->data(), std::size_t(count));
            buf = std::move(grown);
        }
        if (count < len) {
            // The partial frame stays at the front, and a later call reads its header again.
            NetworkPacketHandler::addMessage(NetworkPacketHandler::MessageType::WaitingForMoreData, len - count);
            return true;
        }
        auto packet = NetworkPacketHandler::buildPacket(buf->data(), len, id);
        // A frame that gives no accepted packet is still cut off below; it does not end the
        // connection or count as a sign of life.
        if (packet && packet->isAccepted(len)) {
            if (connection) connection->timeSinceLastAlive = 0;
            if (id == std::int16_t(PacketID::Pong)) {
                const auto& pong = static_cast<const PacketPong&>(*packet);
                if (pong.ticks >= pingValidTicksMin) {
                    // A difference of 250000 ticks sets lastPing to 25 ms, while the message
                    // carries the ticks themselves.
                    const std::int64_t roundTrip = Tools::getTicks() - pong.ticks;
                    if (connection) connection->lastPing = roundTrip / 10000;
                    NetworkPacketHandler::addMessage(NetworkPacketHandler::MessageType::Ping, roundTrip);
                }
            }
            NetworkPacketHandler::addPacket(connection, packet);
        }
        // The frame's bytes go; what follows moves to the front and the vacated bytes are cleared.
        std::memmove(buf->data(), buf->data() + len, std::size_t(count - len));
        // With count 20 and len 8, 12 bytes have moved to the front and bytes 12 to 19 are
        // cleared.
        std::memset(buf->data() + (count - len), 0, std::size_t(len));
        count -= len;
    }
    return true;
}

void ThreadedConnection::runSendThread() {
    while (keepalive.load()) {
        sendThread_doWork();
        // The reset comes before the next look at the buffer. Bytes queued during a write leave
        // the event set, so the following wait returns at once.
        if (sendThreadReset.wait(std::chrono::milliseconds(1000))) sendThreadReset.reset();
    }
}

void ThreadedConnection::sendThread_doWork() {
    const State now = state.load();
    if (now == State::NotConnected && elapsedMs() > connectTimeout) {
        closeSocket();
        return;
    }
    if (now != State::Encrypted) return;
    std::shared_ptr<ByteArray> batch;
    {
        std::lock_guard<std::mutex> lock(_sendBufferLock);
        if (!sendBuffer || sendBuffer->count() == 0) return;
        batch = sendBuffer;
        // Callers now append to the other buffer, so the write below does not hold up sendData.
        sendBuffer = sendBuffer == sendBuffer1 ? sendBuffer2 : sendBuffer1;
    }
    simulatedDelay();
    bool failed = false;
    std::size_t n = 0;
    {
        std::lock_guard<std::mutex> lock(_writeLock);
        // The state may have changed during the delay or the wait for the lock.
        if (state.load() != State::Encrypted || !socket || (encrypted && !ssl)) return;  // the batch stays
        const auto* data = batch->arr()->data();
        n = std::size_t(batch->count());
        failed = encrypted ? !ssl->writeAll(data, n) : !socket->writeAll(data, n);
    }
    {
        std::lock_guard<std::mutex> lock(_sendBufferLock);
        // Emptied only after the write, which reads from it; the lock is needed because
        // closeSocket may rewind the same buffer.
        batch->rewind();
    }
    // Part of a failed batch may have gone out, but none of it is counted.
    if (failed) state = State::Disconnected;
    else writtenBytes += std::int64_t(n);
}

void ThreadedConnection::closeSocket() {
    bufferCount = 0;
    // Moved out under the lock and closed after it, so closing does not hold _writeLock. A
    // repeated call finds both empty.
    std::unique_ptr<engine::TcpSocket> oldSocket;
    std::unique_ptr<engine::TlsClientStream> oldSsl;
    {
        std::lock_guard<std::mutex> lock(_writeLock);
        oldSocket = std::move(socket);
        oldSsl = std::move(ssl);
        socketOpen = false;
    }
    // TLS goes first, while the socket it writes through is still open.
    if (oldSsl) oldSsl->close();
    if (oldSocket) oldSocket->close();
    {
        std::lock_guard<std::mutex> lock(_sendBufferLock);
        // Unsent bytes are discarded in both buffers.
        if (sendBuffer1) sendBuffer1->rewind();
        if (sendBuffer2) sendBuffer2->rewind();
    }
    state = State::Stopped;
}

}  // namespace Network
