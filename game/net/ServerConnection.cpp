/*
 * Runs one link to the game server from connect to close. addConnection starts a worker thread
 * that connects, does the TLS handshake if the link is encrypted, claims the place of the live
 * record through becomeLive and then stays in receiveLoop, handing bytes to
 * ThreadedConnection::readPackets. sendData queues copies, which a second thread, started on
 * demand, writes out. conLock guards the shared live record, lock_ the socket and stream, and
 * lockWritesOngoing the queue and its count. close raises the closing flag; while the worker runs,
 * the socket is left for it to release at its end.
 */
#include "game/net/ServerConnection.h"

#include <algorithm>
#include <chrono>
#include <csignal>

#include "engine/core/Log.h"
#include "game/base/Tools.h"
#include "game/net/NetworkPacketHandler.h"

namespace Network {

ServerConnection::ServerConnection(std::shared_ptr<Links> links, bool encrypted, ThreadedConnection::Security security)
    : links_(std::move(links)), encrypted_(encrypted), security_(std::move(security)) {
    const std::int64_t now = Tools::getTicks();
    ticksEnterState = now;
    ticksLastPing = now;
}

ServerConnection::~ServerConnection() {
    closing = true;
    // The last holder may be one of the record's own threads, as it ends.
    std::lock_guard<std::mutex> lock(threadsLock_);
    for (std::thread* t : {&worker_, &writer_}) {
        if (!t->joinable()) continue;
        // A thread cannot join itself, and destroying a std::thread that is still joinable calls
        // std::terminate, so a thread that gets here on its own record is detached.
        if (t->get_id() == std::this_thread::get_id()) t->detach();
        else t->join();
    }
}

// Returns null, with no thread started and a reused record untouched, when the address does not
// parse or the port is 0. A reused record keeps its own encryption choice and security settings;
// those arguments count only for a new one.
ServerConnection::Ptr ServerConnection::addConnection(const std::shared_ptr<Links>& links, const std::string& address,
                                                      std::uint16_t port, bool encrypted,
                                                      ThreadedConnection::Security security, Ptr reuse) {
    // Writing to a socket whose other end has closed can raise SIGPIPE, which ends the process by
    // default. The static local makes the change once, whichever thread comes first.
    static const bool pipeIgnored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)pipeIgnored;
    const auto parsed = engine::IPAddress::parse(address);
    if (!parsed || port == 0) return nullptr;
    Ptr record = reuse ? reuse : std::make_shared<ServerConnection>(links, encrypted, std::move(security));
    // This has to come before the fields are reset: an old worker could still be using them, and
    // assigning to a std::thread that is still joinable calls std::terminate.
    record->join();  // a reused record's earlier threads have ended
    record->port = port;
    record->closing = false;
    record->ip = parsed->toString();
    record->lastPing = -1;
    record->setState(State::Connecting);
    // Set before the thread starts, so that a close from elsewhere leaves the socket to the worker
    // from the first moment.
    record->workerRunning_ = true;
    record->workerDone_ = false;
    {
        std::lock_guard<std::mutex> lock(record->threadsLock_);
        // The lambda holds a shared_ptr to the record, which keeps it alive while run is working.
        record->worker_ = std::thread([self = record, at = *parsed] { self->run(at); });
    }
    std::lock_guard<std::mutex> lock(links->listConnectionAttemptsLock);
    // A reused record may still be listed; the search keeps it from being added twice.
    if (std::find(links->listConnectionAttempts.begin(), links->listConnectionAttempts.end(), record) ==
        links->listConnectionAttempts.end())
        links->listConnectionAttempts.push_back(record);
    return record;
}

// Restarts the time in the state even when the state stays the same, as happens with each
// successful receive.
void ServerConnection::setState(State state) {
    m_state = state;
    ticksEnterState = Tools::getTicks();
}

// becomeLive calls this with conLock held. An existing buffer is kept, but the fill count goes
// back to zero, so bytes left from a reused record's earlier link are not taken for the start of a
// frame.
void ServerConnection::encrypted() {
    if (!buffer) buffer = std::make_shared<Bytes>(std::size_t(initialBufferLen));
    dataInBuffer = 0;
    setState(State::Encrypted);
}

void ServerConnection::incrementWritesOngoing() {
    std::lock_guard<std::mutex> lock(lockWritesOngoing);
    // A negative count is treated as zero: -1 becomes 1, not 0.
    _writesOngoing = _writesOngoing < 0 ? 1 : _writesOngoing + 1;
}

void ServerConnection::decrementWritesOngoing() {
    std::lock_guard<std::mutex> lock(lockWritesOngoing);
    if (_writesOngoing > 0) --_writesOngoing;
}

std::int32_t ServerConnection::writesOngoing() {
    std::lock_guard<std::mutex> lock(lockWritesOngoing);
    return _writesOngoing;
}

// May be called when the record has already left the list; std::remove then finds nothing and
// erase gets an empty range.
void ServerConnection::drop() {
    std::lock_guard<std::mutex> lock(links_->listConnectionAttemptsLock);
    auto& list = links_->listConnectionAttempts;
    list.erase(std::remove(list.begin(), list.end(), shared_from_this()), list.end());
}

// Body of the worker thread. OnConnectCallback goes on into the handshake and the receive loop, so
// it returns only when the attempt has failed or the link has ended.
void ServerConnection::run(engine::IPAddress address) {
    auto fresh = std::make_unique<engine::TcpSocket>();
    std::string why;
    const bool ok = fresh->connect(address, port, std::chrono::milliseconds(timeoutMillis), &why, &closing);
    if (!ok) engine::Log::debug("ServerConnection: ", ip, ":", port, ": ", why);
    OnConnectCallback(ok, std::move(fresh));
    // The flag must fall before releaseSocket, which does nothing while it is set. workerDone_
    // comes last, once the socket has been let go.
    workerRunning_ = false;
    releaseSocket();
    workerDone_ = true;
}

void ServerConnection::OnConnectCallback(bool connected, std::unique_ptr<engine::TcpSocket> fresh) {
    if (closing.load()) return;
    auto liveReady = [&] {
        std::lock_guard<std::mutex> lock(links_->conLock);
        return links_->con && links_->con.get() != this && links_->con->getState() == State::Encrypted;
    };
    // An encrypted attempt gives way here when another record is already live, which spares it the
    // handshake. becomeLive tests again, since another record may become live in the meantime.
    if (!connected || (encrypted_ && liveReady())) {
        close();
        drop();
        return;
    }
    fresh->setTimeouts(std::chrono::milliseconds(timeoutMillis), std::chrono::milliseconds(timeoutMillis));
    fresh->setNoDelay(true);
    {
        std::lock_guard<std::mutex> lock(lock_);
        socket = std::move(fresh);
    }
    ticksLastAlive = Tools::getTicks();
    if (encrypted_) {
        setState(State::Handshake);
        authenticate();
        return;
    }
    // A plain link to any other address ends here, before becomeLive, so no packet has been read
    // from it or queued for it.
    if (!ip.empty() && !engine::IPAddress::parse(ip)->isLoopback()) {
        engine::Log::error("ServerConnection: ", ip, ":", port, " is not a loopback address; plain connections go only to this machine");
        close();
        drop();
        return;
    }
    if (!becomeLive()) return;
    drop();
    NetworkPacketHandler::addMessage(NetworkPacketHandler::MessageType::Connected, 0);
    links_->connected = true;
    receiveLoop();
}

// The test and the claim share one hold of conLock, so two records that get ready together cannot
// both take the place. State::Encrypted means ready for packets here, and a plain link gets it
// too. close waits until the lock is released, because it takes conLock itself and a std::mutex
// must not be locked twice by one thread.
bool ServerConnection::becomeLive() {
    bool other = false;
    {
        std::lock_guard<std::mutex> lock(links_->conLock);
        other = links_->con && links_->con.get() != this && links_->con->getState() == State::Encrypted;
        if (!other) {
            encrypted();
            links_->con = shared_from_this();
        }
    }
    if (!other) return true;
    // A second record that becomes ready beside a live one goes at once.
    close();
    drop();
    return false;
}

void ServerConnection::authenticate() {
    auto stream = std::make_unique<engine::TlsClientStream>();
    engine::TlsClientStream::Options options;
    // The configured host name of the game server, never the address connected to.
    options.serverName = security_.serverName;
    options.extraTrustFile = security_.extraTrustFile;
    options.decide = security_.decide;
    options.timeout = std::chrono::milliseconds(timeoutMillis);
    bool passed = false;
    std::string why;
    {
        std::lock_guard<std::mutex> lock(lock_);
        // lock_ is held for the whole handshake, so the socket cannot be swapped or used elsewhere
        // under it. If close came first, the handshake is skipped and passed stays false.
        passed = socket && !closing.load() && stream->handshake(*socket, options, &why);
    }
    if (!passed && !closing.load()) engine::Log::warning("ServerConnection: TLS with ", ip, ":", port, " refused: ", why);
    OnAuthenticateCallback(passed, std::move(stream));
}

void ServerConnection::OnAuthenticateCallback(bool passed, std::unique_ptr<engine::TlsClientStream> stream) {
    if (closing.load()) return;
    // Both strengths must reach 128 bits: a 256-bit cipher with a 96-bit MAC is refused.
    const bool strong = passed && stream->isEncrypted() && stream->cipherBits() >= 128 && stream->macBits() >= 128;
    {
        std::lock_guard<std::mutex> lock(lock_);
        if (strong && socket && socket->isOpen()) sslStream = std::move(stream);
    }
    bool accepted = false;
    {
        std::lock_guard<std::mutex> lock(lock_);
        // A stored stream is the sign of success; it stays null after a failed handshake, a weak
        // cipher or a socket that has closed.
        accepted = sslStream != nullptr;
    }
    if (!accepted) {
        if (passed) engine::Log::warning("ServerConnection: TLS with ", ip, ":", port, " is weaker than 128 bits");
        close();
        drop();
        return;
    }
    if (!becomeLive()) return;
    ticksLastAlive = Tools::getTicks();
    links_->connected = true;
    NetworkPacketHandler::addMessage(NetworkPacketHandler::MessageType::Connected, 0);
    drop();
    receiveLoop();
}

// Runs on the worker until the link ends. Each pass checks the socket and stream under lock_,
// waits for data without it so that the writer can send meanwhile, and takes it again to read. The
// wait lasts at most 250 ms, so a closing link is noticed even when the server is silent.
void ServerConnection::receiveLoop() {
    while (!closing.load() && getState() == State::Encrypted) {
        engine::TcpSocket* s = nullptr;
        bool readable = false;
        bool linkGone = false;
        {
            std::lock_guard<std::mutex> lock(lock_);
            linkGone = !socket || (encrypted_ && (!sslStream || !sslStream->isEncrypted()));
            if (!linkGone) {
                s = socket.get();
                // Decrypted bytes may already wait inside the TLS stream while the socket shows
                // nothing new, so pending data skips the poll.
                readable = encrypted_ && sslStream->pending() > 0;
            }
        }
        if (linkGone) {
            close();
            return;
        }
        // Only this thread releases the socket, so it stays valid through the poll.
        if (!readable && s->pollReadable(std::chrono::microseconds(250000)) != 1) continue;
        if (!buffer) buffer = std::make_shared<Bytes>(std::size_t(initialBufferLen));
        long got = 0;
        {
            std::lock_guard<std::mutex> lock(lock_);
            if (closing.load() || !socket || (encrypted_ && !sslStream)) break;
            // New bytes go behind those of an unfinished frame, so only the rest of the buffer is
            // offered: 1000 bytes held in a buffer of 4096 would leave 3096.
            const std::size_t room = buffer->size() - std::size_t(dataInBuffer);
            bool ended = false;
            got = encrypted_ ? sslStream->readAvailable(*socket, buffer->data() + dataInBuffer, room, &ended)
                                    : socket->read(buffer->data() + dataInBuffer, room);
            // An encrypted read may give no data while the stream goes on; passed to
            // OnReceiveCallback, that zero would close the link.
            if (got == 0 && encrypted_ && !ended) continue;
        }
        if (!OnReceiveCallback(got)) return;
    }
}

// Handles the result of one read; false ends receiveLoop. A count below 1 stands for an ended or
// failed read and closes the link.
bool ServerConnection::OnReceiveCallback(long count) {
    if (closing.load()) return false;
    if (count < 1) {
        close();
        return false;
    }
    dataInBuffer += std::int32_t(count);
    ticksLastAlive = Tools::getTicks();
    setState(State::Encrypted);
    if (!ThreadedConnection::readPackets(nullptr, dataInBuffer, buffer)) {
        engine::Log::warning("ServerConnection: a bad frame length from ", ip, ":", port, "; the connection ends");
        close();
        return false;
    }
    return true;
}

// True means the bytes are queued, not that they have been sent. The caller must keep offset + len
// within data, as its size is not known here.
bool ServerConnection::sendData(const std::uint8_t* data, std::int32_t offset, std::int32_t len) {
    if (!data || offset < 0 || len < 0 || closing.load() || getState() != State::Encrypted) return false;
    {
        std::lock_guard<std::mutex> lock(lock_);
        if (!socket || (encrypted_ && (!sslStream || !sslStream->isEncrypted()))) return false;
    }
    bool startWriter = false;
    {
        std::lock_guard<std::mutex> lock(lockWritesOngoing);
        queue_.emplace_back(data + offset, data + offset + len);  // the caller may reuse its buffer at once
        _writesOngoing = _writesOngoing < 0 ? 1 : _writesOngoing + 1;
        // Decided under the lock in which runWriter clears the flag, so a new block is either
        // found by the running writer or starts another one; it cannot be left behind between the
        // two.
        if (!writerRunning_) writerRunning_ = startWriter = true;
    }
    if (startWriter) {
        std::lock_guard<std::mutex> lock(threadsLock_);
        if (writer_.joinable()) writer_.join();  // the earlier writer has left its loop
        writerDone_ = false;
        writer_ = std::thread([self = shared_from_this()] { self->runWriter(); });
    }
    return true;
}

// Body of the writer thread: sends blocks in the order they were queued and ends when the queue is
// empty. On a closing link it drops what is left. Each block is moved out of the queue first, so
// lockWritesOngoing is free during the write and the count can still be read.
void ServerConnection::runWriter() {
    for (;;) {
        std::vector<std::uint8_t> next;
        {
            std::lock_guard<std::mutex> lock(lockWritesOngoing);
            if (queue_.empty() || closing.load()) {
                queue_.clear();
                writerRunning_ = false;
                break;
            }
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        bool written = false;
        {
            std::lock_guard<std::mutex> lock(lock_);
            if (socket && !closing.load())
                written = encrypted_ ? sslStream && sslStream->writeAll(next.data(), next.size())
                                            : socket->writeAll(next.data(), next.size());
        }
        OnSendCallback(written, next.size());
    }
    writerDone_ = true;
}

void ServerConnection::OnSendCallback(bool written, std::size_t bytes) {
    // A write that failed while finishing keeps its count, as the link is gone anyway.
    if (!written) return;
    writtenBytes += std::int64_t(bytes);
    decrementWritesOngoing();
}

// A repeated call sends no second Disconnected message, because the first one has already taken
// this record out of the live place.
void ServerConnection::close() {
    // The worker sees the flag within a quarter of a second (a connect within 50 ms, a TLS set-up
    // at its time-out) and ends.
    closing = true;
    bool wasLive = false;
    {
        std::lock_guard<std::mutex> lock(links_->conLock);
        if (links_->con.get() == this) {
            // Read before the state changes below; it decides whether the Disconnected message
            // goes out.
            wasLive = getState() == State::Encrypted;
            links_->con.reset();
            links_->connected = false;
        }
    }
    if (wasLive) NetworkPacketHandler::addMessage(NetworkPacketHandler::MessageType::Disconnected, 0);
    const State s = getState();
    // A link that got as far as the handshake ends as Disconnected, one that was still connecting
    // as NotConnected.
    setState(s == State::Handshake || s == State::Encrypted ? State::Disconnected : State::NotConnected);
    releaseSocket();
}

// Does nothing while the worker runs, since receiveLoop polls a raw socket pointer outside lock_;
// run calls this again at its end. Both objects are moved out under lock_ and closed after it is
// released, the TLS stream first while its socket is still open.
void ServerConnection::releaseSocket() {
    if (workerRunning_.load()) return;
    std::unique_ptr<engine::TcpSocket> oldSocket;
    std::unique_ptr<engine::TlsClientStream> oldStream;
    {
        std::lock_guard<std::mutex> lock(lock_);
        oldSocket = std::move(socket);
        oldStream = std::move(sslStream);
    }
    if (oldStream) oldStream->close();
    if (oldSocket) oldSocket->close();
}

// Waits for both threads, so on a link that is not closing it blocks until the link ends. It must
// not be called from the worker or the writer, as a thread cannot join itself.
void ServerConnection::join() {
    std::lock_guard<std::mutex> lock(threadsLock_);
    if (worker_.joinable()) worker_.join();
    if (writer_.joinable()) writer_.join();
}

// True once both threads have finished their work, so a join that follows has next to nothing to
// wait for.
bool ServerConnection::idle() { return workerDone_.load() && writerDone_.load(); }

}  // namespace Network
