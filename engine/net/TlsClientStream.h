#pragma once
// A TLS client stream over a connected TcpSocket (OpenSSL). TLS 1.2 is the oldest version taken,
// at the library's default security level. The server's chain is checked against the system's
// trust store (plus an optional extra file of roots, which tests use for their own root) and its
// certificate must carry the configured server name; a caller's decision may weigh what the check
// found (Options::decide).
// One owner thread at a time; the socket stays open when the stream closes.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class TcpSocket;

class TlsClientStream {
public:
    struct Options {
        std::string serverName;      // sent as SNI and checked against the certificate
        std::string extraTrustFile;  // PEM roots trusted besides the system's; empty for none
        std::chrono::milliseconds timeout{5000};  // read and write time-outs during and after the handshake
        // When set, the certificate check's findings go to this decision instead of failing the
        // handshake at once: bit 1 no certificate, bit 2 name mismatch, bit 4 chain errors (0: none).
        // Called on the handshaking thread before any data; false refuses the session.
        std::function<bool(int policyErrors)> decide = nullptr;
    };

    TlsClientStream() = default;
    ~TlsClientStream();
    TlsClientStream(const TlsClientStream&) = delete;
    TlsClientStream& operator=(const TlsClientStream&) = delete;

    // Runs the whole handshake with its checks. On failure the reason is in `error` (the
    // certificate check's own words where that failed) and the stream is closed.
    bool handshake(TcpSocket& socket, const Options& options, std::string* error = nullptr);

    bool isEncrypted() const;
    // Decrypted bytes the stream holds that the socket's readiness poll cannot see.
    int pending() const;
    // Bytes read (> 0); 0 when the peer closed (close notify or the end of the stream); -1 on an
    // error or a time-out.
    long read(void* buffer, std::size_t length);
    // What can be read without waiting: bytes read (> 0); 0 when nothing is there yet (a record not
    // complete, or only the protocol's own messages, such as session tickets, came); -1 on an error,
    // and -1 with `ended` set when the peer closed.
    long readAvailable(TcpSocket& socket, void* buffer, std::size_t length, bool* ended);
    bool writeAll(const void* data, std::size_t length);

    // The negotiated strengths in bits: the bulk cipher's, and the message check's (the tag of an
    // AEAD cipher counts at the cipher's strength, else the MAC digest's size).
    int cipherBits() const;
    int macBits() const;
    std::string protocolName() const;  // "TLSv1.3"
    std::string cipherName() const;

    // Sends the close notify when the session is up, then frees the session.
    void close();
    const std::string& lastError() const { return lastError_; }

private:
    void* ctx_ = nullptr;  // SSL_CTX
    void* ssl_ = nullptr;  // SSL
    std::string lastError_;
};

}  // namespace engine
