#pragma once
// A server on a loopback address for the network tests: TLS with a root and a server
// certificate made when it starts (or plain TCP), one handler call per accepted connection on
// the server's own thread. It listens on an ephemeral port, serves only loopback addresses and
// stops by itself after its lifetime, or when destroyed.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LoopbackTlsServer {
public:
    struct Options {
        std::string address = "127.0.0.2";      // a loopback address: 127.x.y.z or ::1
        bool tls = true;
        std::string certificateName = "game.test";  // the DNS name the server certificate carries
        int minVersion = 0;  // TLS1_x_VERSION; 0 leaves the library's default
        int maxVersion = 0;
        std::chrono::seconds lifetime{30};
    };

    // One accepted connection, as the handler sees it.
    class Peer {
    public:
        virtual ~Peer() = default;
        static constexpr long timedOut = -2;
        // Bytes read (> 0), 0 at the end of the stream, -1 on an error, timedOut when nothing came
        // within the timeout.
        virtual long read(void* buffer, std::size_t length, std::chrono::milliseconds timeout) = 0;
        virtual bool write(const void* data, std::size_t length) = 0;
        // Reads exactly length bytes, or false.
        bool readExactly(void* buffer, std::size_t length, std::chrono::milliseconds timeout);
        // Ends the connection (with a close notify under TLS).
        virtual void close() = 0;
        // The handshake's result under TLS ("" when it passed).
        std::string handshakeError;
    };
    using Handler = std::function<void(Peer&)>;

    LoopbackTlsServer(Options options, Handler handler);
    ~LoopbackTlsServer();
    LoopbackTlsServer(const LoopbackTlsServer&) = delete;
    LoopbackTlsServer& operator=(const LoopbackTlsServer&) = delete;

    int port() const { return port_; }
    const std::string& address() const { return options_.address; }
    // The PEM file of the test root that signed the server certificate.
    const std::string& rootFile() const { return rootFile_; }
    // How many connections were accepted, and how many of them passed the TLS handshake.
    int accepted() const { return accepted_.load(); }
    int handshakes() const { return handshakes_.load(); }
    void stop();

private:
    void serve();

    Options options_;
    Handler handler_;
    std::string dir_;
    std::string rootFile_;
    void* ctx_ = nullptr;  // SSL_CTX
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::atomic<int> handshakes_{0};
    std::thread thread_;
};

}  // namespace testsupport
