/*
 * Computes MD5 and SHA-512 in one call each through OpenSSL's EVP interface, and writes raw bytes
 * as hexadecimal text.
 */
#include "engine/net/Digest.h"

#include <openssl/evp.h>

namespace engine {

namespace {

// N must be the output size of md, because EVP_Digest writes the full digest into out whatever the
// array holds.
template <std::size_t N>
std::array<std::uint8_t, N> digest(const EVP_MD* md, const void* data, std::size_t length) {
    std::array<std::uint8_t, N> out{};
    unsigned int size = 0;
    EVP_Digest(data, length, out.data(), &size, md, nullptr);
    return out;
}

}  // namespace

std::array<std::uint8_t, 16> Digest::md5(const void* data, std::size_t length) {
    return digest<16>(EVP_md5(), data, length);
}

std::array<std::uint8_t, 64> Digest::sha512(const void* data, std::size_t length) {
    return digest<64>(EVP_sha512(), data, length);
}

std::string Digest::hex(const std::uint8_t* bytes, std::size_t length) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        // The high half goes first, so 0x4f becomes "4f".
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

}  // namespace engine
