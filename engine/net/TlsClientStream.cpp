/*
 * Runs a TLS client session over a connected TcpSocket that it borrows. handshake builds the
 * context and session and keeps them only on success; the other calls treat a null ssl_ as no
 * session. Certificates are checked against the trust store and server name, and when
 * options.decide is set the check records its findings and leaves the verdict to that callback.
 * OpenSSL's error queue belongs to the thread, so it is cleared before reads and writes to keep
 * old entries from being taken for new failures.
 */
#include "engine/net/TlsClientStream.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "engine/net/TcpSocket.h"

namespace engine {

namespace {

SSL* S(void* p) { return static_cast<SSL*>(p); }

// Empties the thread's error queue into one text, oldest first. A second call straight after gives
// an empty string.
std::string opensslErrors() {
    std::string out;
    while (unsigned long code = ERR_get_error()) {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        if (!out.empty()) out += "; ";
        out += text;
    }
    return out;
}

// The findings of the certificate check when a caller decides on them.
int findingsIndex() {
    // The static registers the slot once for the process; all sessions share the index but hold
    // their own pointer in it.
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

// Returns 1 even for a failed check so the handshake runs on and decide can judge afterwards. It
// can run several times per handshake, so bits accumulate: a wrong name (2) and an untrusted chain
// (4) give 6.
int recordFinding(int ok, X509_STORE_CTX* store) {
    if (ok) return 1;
    // The store context leads back to its SSL, and that to the findings of this handshake.
    SSL* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    if (auto* found = ssl ? static_cast<int*>(SSL_get_ex_data(ssl, findingsIndex())) : nullptr) {
        *found |= X509_STORE_CTX_get_error(store) == X509_V_ERR_HOSTNAME_MISMATCH ? 2 : 4;
    }
    return 1;
}

}  // namespace

TlsClientStream::~TlsClientStream() { close(); }

bool TlsClientStream::handshake(TcpSocket& socket, const Options& options, std::string* error) {
    close();
    ERR_clear_error();
    // Frees whatever was built so far and nulls both pointers, so a later close() does not free
    // them again.
    auto fail = [&](std::string why) {
        lastError_ = std::move(why);
        if (error) *error = lastError_;
        if (ssl_) SSL_free(S(ssl_));
        if (ctx_) SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
        ssl_ = nullptr;
        ctx_ = nullptr;
        return false;
    };
    if (!socket.isOpen()) return fail("no socket");
    if (options.serverName.empty()) return fail("no server name to check the certificate against");
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    if (!ctx) return fail("TLS set-up failed: " + opensslErrors());
    // Stored at once so that fail can release it; ssl_ is handled the same way.
    ctx_ = ctx;
    // Refuses protocols older than TLS 1.2.
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    if (SSL_CTX_set_default_verify_paths(ctx) != 1) return fail("system trust store: " + opensslErrors());
    // The extra file adds to the system's trust store rather than replacing it.
    if (!options.extraTrustFile.empty() &&
        SSL_CTX_load_verify_locations(ctx, options.extraTrustFile.c_str(), nullptr) != 1) {
        return fail("trust file " + options.extraTrustFile + ": " + opensslErrors());
    }
    SSL* ssl = SSL_new(ctx);
    if (!ssl) return fail("TLS set-up failed: " + opensslErrors());
    ssl_ = ssl;
    // This name tells the server which certificate to present; SSL_set1_host below sets the name
    // the certificate is checked against.
    SSL_set_tlsext_host_name(ssl, options.serverName.c_str());
    if (SSL_set1_host(ssl, options.serverName.c_str()) != 1) return fail("bad server name " + options.serverName);
    int findings = 0;
    if (options.decide) {
        SSL_set_ex_data(ssl, findingsIndex(), &findings);
        SSL_set_verify(ssl, SSL_VERIFY_PEER, recordFinding);
    }
    // The session uses the descriptor without owning it, so the socket must stay open as long as
    // the session and is closed by its owner.
    SSL_set_fd(ssl, socket.fd());
    // The limit bounds each wait on the socket, not the handshake as a whole, and stays in force
    // for later reads and writes.
    socket.setTimeouts(options.timeout, options.timeout);
    const int connected = SSL_connect(ssl);
    // findings is a local variable, so its pointer must leave the session before this function
    // returns.
    if (options.decide) SSL_set_ex_data(ssl, findingsIndex(), nullptr);
    if (connected == 1 && options.decide) {
        // This call returns a reference of its own, which X509_free gives back; freeing null is
        // allowed.
        X509* peer = SSL_get1_peer_certificate(ssl);
        if (!peer) findings |= 1;
        X509_free(peer);
        // Called after every completed handshake, also with findings 0, and its answer alone
        // decides whether the session is kept.
        if (!options.decide(findings)) {
            SSL_shutdown(ssl);
            return fail("certificate refused: " + std::string(findings & 2 ? "the name does not match" :
                                                              findings & 4 ? "the chain is not trusted" :
                                                                             "no certificate"));
        }
    }
    if (connected != 1) {
        // A failed certificate check gives a more exact reason than the error queue, so it is
        // looked at first.
        const long verify = SSL_get_verify_result(ssl);
        if (verify != X509_V_OK) {
            return fail(std::string("certificate refused: ") + X509_verify_cert_error_string(verify));
        }
        const std::string why = opensslErrors();
        return fail(why.empty() ? "TLS handshake failed: the connection ended" : "TLS handshake failed: " + why);
    }
    lastError_.clear();
    return true;
}

bool TlsClientStream::isEncrypted() const { return ssl_ && SSL_is_init_finished(S(ssl_)); }

// Counts bytes already decrypted inside the session. A poll on the socket does not show them, so
// check here before waiting for readability.
int TlsClientStream::pending() const { return ssl_ ? SSL_pending(S(ssl_)) : 0; }

long TlsClientStream::read(void* buffer, std::size_t length) {
    if (!ssl_) {
        lastError_ = "no TLS session";
        return -1;
    }
    ERR_clear_error();
    std::size_t got = 0;
    if (SSL_read_ex(S(ssl_), buffer, length, &got) == 1) return static_cast<long>(got);
    // Must directly follow the read, because it judges by the state and error queue that call
    // left.
    const int code = SSL_get_error(S(ssl_), 0);
    // The peer sent a close notify, the orderly end of the stream.
    if (code == SSL_ERROR_ZERO_RETURN) return 0;
    // A peer that drops the socket without a close notify also ends the stream.
    if (code == SSL_ERROR_SYSCALL && ERR_peek_error() == 0) {
        lastError_ = "the connection ended without a close notify";
        return 0;
    }
    // Depending on the OpenSSL release, a missing close notify appears as this reason instead of
    // the case above.
    if (code == SSL_ERROR_SSL && ERR_GET_REASON(ERR_peek_error()) == SSL_R_UNEXPECTED_EOF_WHILE_READING) {
        lastError_ = "the connection ended without a close notify";
        ERR_clear_error();
        return 0;
    }
    // On a blocking socket these codes mean that the socket's time-out expired during the read.
    lastError_ = code == SSL_ERROR_WANT_READ || code == SSL_ERROR_WANT_WRITE ? "read timed out" : "TLS read failed: " + opensslErrors();
    return -1;
}

// Unlike read, 0 here means nothing to read yet. The end of the stream gives -1 with ended set to
// true, and other errors give -1 with ended false.
long TlsClientStream::readAvailable(TcpSocket& socket, void* buffer, std::size_t length, bool* ended) {
    if (ended) *ended = false;
    if (!ssl_) {
        lastError_ = "no TLS session";
        return -1;
    }
    // Non-blocking only for this one read; the mode is restored before any result is returned.
    socket.setBlocking(false);
    ERR_clear_error();
    std::size_t got = 0;
    const int rc = SSL_read_ex(S(ssl_), buffer, length, &got);
    // The code is taken before the mode is switched back, so nothing comes between the read and
    // its error query.
    const int code = rc == 1 ? SSL_ERROR_NONE : SSL_get_error(S(ssl_), rc);
    socket.setBlocking(true);
    if (rc == 1) return static_cast<long>(got);
    // Also the result when only part of a record has arrived; the session keeps that part for the
    // next call.
    if (code == SSL_ERROR_WANT_READ || code == SSL_ERROR_WANT_WRITE) return 0;
    const bool closed = code == SSL_ERROR_ZERO_RETURN || (code == SSL_ERROR_SYSCALL && ERR_peek_error() == 0) ||
                        (code == SSL_ERROR_SSL && ERR_GET_REASON(ERR_peek_error()) == SSL_R_UNEXPECTED_EOF_WHILE_READING);
    if (ended) *ended = closed;
    lastError_ = closed ? "the peer closed the connection" : "TLS read failed: " + opensslErrors();
    ERR_clear_error();
    return -1;
}

bool TlsClientStream::writeAll(const void* data, std::size_t length) {
    if (!ssl_) {
        lastError_ = "no TLS session";
        return false;
    }
    const auto* p = static_cast<const unsigned char*>(data);
    // Zero length succeeds without touching the session. After a failure, earlier parts may
    // already have been sent.
    while (length > 0) {
        ERR_clear_error();
        std::size_t written = 0;
        if (SSL_write_ex(S(ssl_), p, length, &written) != 1) {
            lastError_ = "TLS write failed: " + opensslErrors();
            return false;
        }
        p += written;
        length -= written;
    }
    return true;
}

int TlsClientStream::cipherBits() const {
    if (!ssl_) return 0;
    const SSL_CIPHER* cipher = SSL_get_current_cipher(S(ssl_));
    return cipher ? SSL_CIPHER_get_bits(cipher, nullptr) : 0;
}

int TlsClientStream::macBits() const {
    if (!ssl_) return 0;
    const SSL_CIPHER* cipher = SSL_get_current_cipher(S(ssl_));
    if (!cipher) return 0;
    // AEAD ciphers authenticate without a separate MAC, so the cipher's key strength is given
    // instead: 256 for AES-256-GCM.
    if (SSL_CIPHER_is_aead(cipher)) return SSL_CIPHER_get_bits(cipher, nullptr);
    const int nid = SSL_CIPHER_get_digest_nid(cipher);
    const EVP_MD* md = nid == NID_undef ? nullptr : EVP_get_digestbynid(nid);
    // The digest size is in bytes: SHA-1 gives 20 * 8 = 160.
    return md ? EVP_MD_get_size(md) * 8 : 0;
}

std::string TlsClientStream::protocolName() const { return ssl_ ? SSL_get_version(S(ssl_)) : ""; }

std::string TlsClientStream::cipherName() const {
    if (!ssl_) return "";
    const SSL_CIPHER* cipher = SSL_get_current_cipher(S(ssl_));
    return cipher ? SSL_CIPHER_get_name(cipher) : "";
}

void TlsClientStream::close() {
    if (ssl_) {
        // The close notify is sent only after a finished handshake, as SSL_shutdown is an error
        // before that. It writes to the socket, so close this stream before the socket. One call
        // does not wait for the peer's reply.
        if (SSL_is_init_finished(S(ssl_))) SSL_shutdown(S(ssl_));
        SSL_free(S(ssl_));
        ssl_ = nullptr;
    }
    if (ctx_) {
        SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
        ctx_ = nullptr;
    }
    // A failed shutdown may leave entries in the queue that later OpenSSL calls on this thread
    // would pick up.
    ERR_clear_error();
}

}  // namespace engine
