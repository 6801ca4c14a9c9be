/*
 * Accepts loopback TCP connections one at a time on a single thread and passes each to the handler
 * as a Peer, which hides whether the bytes travel plain or through OpenSSL. The constructor does
 * all the set-up, from the listening socket to a throwaway root and server certificate, before it
 * starts the thread, so the thread finds the port, context and options complete. Stopping joins
 * that thread before the socket and context it uses are released.
 */
#include "tests/support/LoopbackTlsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

namespace {

EVP_PKEY* newKey() { return EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"); }

// Must run before X509_sign, since the signature covers the extensions. The context supplies the
// subject's public key for values such as "hash", so the key must be set by then too. X509_add_ext
// stores a copy, which is why ext is freed here.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
    if (!ext) throw std::runtime_error("test certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// Returns an unsigned certificate that the caller extends, signs and frees. A null issuer makes it
// self-issued, with its own subject as the issuer name.
X509* newCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial) {
    X509* cert = X509_new();
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Starting an hour in the past keeps a small clock difference from making the certificate not
    // yet valid; it ends 24 hours from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    return cert;
}

void writePem(const std::string& path, X509* cert) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) throw std::runtime_error("cannot write " + path);
    PEM_write_X509(f, cert);
    std::fclose(f);
}

constexpr long timedOut = LoopbackTlsServer::Peer::timedOut;

// Borrows the descriptor: serve() closes it after the handler returns. close() therefore only
// shuts the connection down, and the descriptor number cannot be reused while the handler still
// holds the peer.
class PlainPeer : public LoopbackTlsServer::Peer {
public:
    explicit PlainPeer(int fd) : fd_(fd) {}
    long read(void* buffer, std::size_t length, std::chrono::milliseconds timeout) override {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, int(timeout.count())) <= 0) return timedOut;
        return long(::recv(fd_, buffer, length, 0));
    }
    bool write(const void* data, std::size_t length) override {
        return ::send(fd_, data, length, MSG_NOSIGNAL) == ssize_t(length);
    }
    void close() override { ::shutdown(fd_, SHUT_RDWR); }

protected:
    int fd_;
};

class TlsPeer : public PlainPeer {
public:
    TlsPeer(int fd, SSL* ssl) : PlainPeer(fd), ssl_(ssl) {}
    long read(void* buffer, std::size_t length, std::chrono::milliseconds timeout) override {
        // Decrypted bytes waiting inside OpenSSL do not make the socket readable. If a 100-byte
        // record is read with a 40-byte buffer, 60 bytes stay pending, and polling for them could
        // time out although they are already here.
        if (SSL_pending(ssl_) == 0) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, int(timeout.count())) <= 0) return timedOut;
        }
        std::size_t got = 0;
        if (SSL_read_ex(ssl_, buffer, length, &got) == 1) return long(got);
        // Only a close notify from the client counts as the end of the stream; a connection that
        // drops without one gives -1.
        return SSL_get_error(ssl_, 0) == SSL_ERROR_ZERO_RETURN ? 0 : -1;
    }
    bool write(const void* data, std::size_t length) override {
        std::size_t written = 0;
        return SSL_write_ex(ssl_, data, length, &written) == 1 && written == length;
    }
    void close() override {
        // The close notify has to go out before the socket is shut down for writing.
        SSL_shutdown(ssl_);
        PlainPeer::close();
    }

private:
    SSL* ssl_;
};

}  // namespace

// The timeout applies to each read, not to the whole: 10 bytes arriving in three pieces may take
// up to three timeouts. On false, the bytes already read are consumed and lie in the buffer. A
// length of 0 succeeds without reading.
bool LoopbackTlsServer::Peer::readExactly(void* buffer, std::size_t length, std::chrono::milliseconds timeout) {
    auto* p = static_cast<unsigned char*>(buffer);
    while (length > 0) {
        const long n = read(p, length, timeout);
        if (n <= 0) return false;
        p += n;
        length -= std::size_t(n);
    }
    return true;
}

LoopbackTlsServer::LoopbackTlsServer(Options options, Handler handler)
    : options_(std::move(options)), handler_(std::move(handler)) {
    // Ignored for the whole process because OpenSSL's own socket writes do not pass MSG_NOSIGNAL
    // as PlainPeer does.
    std::signal(SIGPIPE, SIG_IGN);  // a client that has gone ends a write with an error
    const bool v6 = options_.address.find(':') != std::string::npos;
    sockaddr_storage address{};
    socklen_t len = 0;
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&address);
        a->sin6_family = AF_INET6;
        if (::inet_pton(AF_INET6, options_.address.c_str(), &a->sin6_addr) != 1 || !IN6_IS_ADDR_LOOPBACK(&a->sin6_addr)) {
            throw std::invalid_argument("the test server serves loopback addresses only: " + options_.address);
        }
        len = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&address);
        a->sin_family = AF_INET;
        if (::inet_pton(AF_INET, options_.address.c_str(), &a->sin_addr) != 1 ||
            (ntohl(a->sin_addr.s_addr) >> 24) != 127) {
            throw std::invalid_argument("the test server serves loopback addresses only: " + options_.address);
        }
        len = sizeof *a;
    }
    listenFd_ = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), len) != 0 ||
        ::listen(listenFd_, 16) != 0) {
        throw std::runtime_error("test server cannot listen on " + options_.address + ": " + std::strerror(errno));
    }
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &len);
    port_ = v6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port)
               : ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);

    if (options_.tls) {
        char tmpl[] = "/tmp/skidlark-tls-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
        EVP_PKEY* rootKey = newKey();
        X509* root = newCertificate(rootKey, "Skidlark Test Root", nullptr, nullptr, 1);
        addExtension(root, root, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(root, root, NID_key_usage, "critical,keyCertSign,cRLSign");
        addExtension(root, root, NID_subject_key_identifier, "hash");
        X509_sign(root, rootKey, EVP_sha256());
        EVP_PKEY* serverKey = newKey();
        X509* server = newCertificate(serverKey, options_.certificateName.c_str(), root, rootKey, 2);
        addExtension(server, root, NID_basic_constraints, "CA:FALSE");
        addExtension(server, root, NID_ext_key_usage, "serverAuth");
        // Clients match the host name against this entry, so the common name alone would not do.
        addExtension(server, root, NID_subject_alt_name, ("DNS:" + options_.certificateName).c_str());
        X509_sign(server, rootKey, EVP_sha256());
        rootFile_ = dir_ + "/root.pem";
        writePem(rootFile_, root);

        SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
        // A maxVersion of 0 means unset and must not count as an old protocol.
        if (options_.maxVersion != 0 && options_.maxVersion < TLS1_2_VERSION) {
            // An old-protocol server for the refusal tests: the library turns those versions off
            // at its default level.
            SSL_CTX_set_security_level(ctx, 0);
            SSL_CTX_set_cipher_list(ctx, "DEFAULT:@SECLEVEL=0");
        }
        if (options_.minVersion) SSL_CTX_set_min_proto_version(ctx, options_.minVersion);
        if (options_.maxVersion) SSL_CTX_set_max_proto_version(ctx, options_.maxVersion);
        SSL_CTX_use_certificate(ctx, server);
        SSL_CTX_use_PrivateKey(ctx, serverKey);
        ctx_ = ctx;
        // The context holds its own references to the certificate and key, so these can be
        // dropped.
        X509_free(server);
        X509_free(root);
        EVP_PKEY_free(serverKey);
        EVP_PKEY_free(rootKey);
    }
    thread_ = std::thread([this] { serve(); });
}

LoopbackTlsServer::~LoopbackTlsServer() {
    stop();
    if (ctx_) SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

// Safe to repeat: a second call finds no joinable thread and no descriptor. It waits for a running
// handler to return, and must not be called from one, since a thread cannot join itself.
void LoopbackTlsServer::stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

void LoopbackTlsServer::serve() {
    const auto end = std::chrono::steady_clock::now() + options_.lifetime;
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 50 ms wait bounds how long an idle server takes to notice stopping_ or the end of
        // its lifetime.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        ++accepted_;
        // Five-second socket timeouts keep a silent client from holding the only thread in a
        // handshake, read or write.
        timeval tv{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        if (!options_.tls) {
            PlainPeer peer(fd);
            handler_(peer);
        } else {
            SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
            SSL_set_fd(ssl, fd);
            TlsPeer peer(fd, ssl);
            if (SSL_accept(ssl) == 1) {
                ++handshakes_;
            } else {
                char text[256] = "handshake failed";
                if (unsigned long code = ERR_get_error()) ERR_error_string_n(code, text, sizeof text);
                peer.handshakeError = text;
            }
            // SSL_get_error consults this thread's error queue, so leftovers would distort later
            // reads. The handler runs even after a failed handshake, with handshakeError set.
            ERR_clear_error();
            handler_(peer);
            SSL_free(ssl);
        }
        ::close(fd);
    }
}

}  // namespace testsupport
