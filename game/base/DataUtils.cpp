#include "game/base/DataUtils.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Convert.h"
#include "engine/core/Format.h"
#include "engine/net/Base64.h"
#include "engine/net/Digest.h"

#include <algorithm>

namespace {

// Digits of a magnitude, least significant first, reversed into place. Returns the count.
template <class Unsigned>
int writeDigits(Unsigned magnitude, char* out) {
    int n = 0;
    do {
        out[n++] = static_cast<char>(DataUtils::zero + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::span<char> written(out, static_cast<std::size_t>(n));
    DataUtils::reverse(written, 0, n);
    return n;
}

// Exactly `decimals` digits of the fraction's magnitude, with leading zeros.
template <class Unsigned>
void appendFraction(std::string& out, Unsigned fraction, int decimals) {
    const std::size_t at = out.size();
    out.append(static_cast<std::size_t>(decimals), '0');
    for (int i = decimals - 1; i >= 0 && fraction != 0; --i) {
        out[at + static_cast<std::size_t>(i)] = static_cast<char>(DataUtils::zero + fraction % 10);
        fraction /= 10;
    }
}

std::uint64_t magnitudeOf(std::int64_t v) {
    return v < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Secure random bytes from the operating system.
void secureBytes(unsigned char* out, std::size_t count) {
    while (count > 0) {
        const ssize_t got = getrandom(out, count, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        out += got;
        count -= static_cast<std::size_t>(got);
    }
}

}  // namespace

std::string DataUtils::intToString(int num) {
    char digits[32];
    std::string out;
    if (num < 0) out.push_back('-');
    const int n = writeDigits(magnitudeOf(num), digits);
    out.append(digits, static_cast<std::size_t>(n));
    return out;
}

int DataUtils::intToStringCharArr(int num, std::span<char> arr, int offset) {
    char digits[32];
    const int n = writeDigits(magnitudeOf(num), digits);
    const int total = n + (num < 0 ? 1 : 0);
    if (offset < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(total) > arr.size()) return 0;
    int at = offset;
    if (num < 0) arr[static_cast<std::size_t>(at++)] = '-';
    for (int i = 0; i < n; ++i) arr[static_cast<std::size_t>(at++)] = digits[i];
    return total;
}

std::string DataUtils::floatToString(float num, std::uint8_t decimals) {
    std::string out;
    out.reserve(16 + decimals);
    if (num < 0.0f) {
        out.push_back('-');
        num = -num;
    }
    const int whole = engine::toInt(num);
    float fraction = num - static_cast<float>(whole);
    for (int i = 0; i < decimals; ++i) fraction *= 10.0f;
    char digits[32];
    out.append(digits, static_cast<std::size_t>(writeDigits(magnitudeOf(whole), digits)));
    if (decimals > 0) {
        out.push_back('.');
        appendFraction(out, magnitudeOf(engine::toInt(fraction)), decimals);
    }
    return out;
}

std::string DataUtils::doubleToString(double num, std::uint8_t decimals) {
    if (num > 1e16) return engine::formatDouble(num);
    std::string out;
    out.reserve(24 + decimals);
    if (num < 0.0) {
        out.push_back('-');
        num = -num;
    }
    const std::int64_t whole = engine::toInt64(num);
    double fraction = num - static_cast<double>(whole);
    for (int i = 0; i < decimals; ++i) fraction *= 10.0;
    char digits[32];
    out.append(digits, static_cast<std::size_t>(writeDigits(magnitudeOf(whole), digits)));
    if (decimals > 0) {
        out.push_back('.');
        appendFraction(out, magnitudeOf(engine::toInt64(fraction)), decimals);
    }
    return out;
}

std::int64_t DataUtils::IntPow(int a, int b) {
    // Unsigned arithmetic: the product wraps like the game's 64-bit integers.
    std::uint64_t result = static_cast<std::uint64_t>(static_cast<std::int64_t>(a));
    for (int i = 1; i < b; ++i) result *= result;
    return static_cast<std::int64_t>(result);
}

std::string DataUtils::randomString(int len) {
    std::vector<char> arr;
    randomString(arr, len);
    return std::string(arr.begin(), arr.end());
}

void DataUtils::randomString(std::vector<char>& arr, int len) {
    if (len <= 0) return;
    if (arr.size() < static_cast<std::size_t>(len)) arr.resize(static_cast<std::size_t>(len));
    // Rejection sampling keeps the draw uniform: 248 is the largest multiple of 62 within a byte.
    constexpr unsigned limit = 248;
    unsigned char pool[64];
    std::size_t used = sizeof pool;
    for (int i = 0; i < len;) {
        if (used == sizeof pool) {
            secureBytes(pool, sizeof pool);
            used = 0;
        }
        const unsigned byte = pool[used++];
        if (byte >= limit) continue;
        arr[static_cast<std::size_t>(i++)] = chars[byte % chars.size()];
    }
}

std::int32_t DataUtils::intToStringByteArr(std::int32_t number, std::span<std::uint8_t> bytes, std::int32_t offset) {
    char digits[12];
    const int n = intToStringCharArr(number, std::span<char>(digits, sizeof digits), 0);
    if (n <= 0 || offset < 0 || std::size_t(offset) + std::size_t(n) > bytes.size()) return 0;
    for (int k = 0; k < n; ++k) bytes[std::size_t(offset + k)] = std::uint8_t(digits[k]);
    return n;
}

bool DataUtils::arraysMatch(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

std::vector<std::uint8_t> DataUtils::encrypt_XOR(std::span<const std::uint8_t> input, std::span<const std::uint8_t> key) {
    std::vector<std::uint8_t> out(input.begin(), input.end());
    if (key.empty()) return out;
    for (std::size_t k = 0; k < out.size(); ++k) out[k] ^= key[k % key.size()];
    return out;
}

DataUtils::SHA512PuzzleSolver::SHA512PuzzleSolver(std::vector<std::uint8_t> target, const std::string& prefix,
                                                  const std::string& base, std::int32_t maxTries)
    : targetBytes(std::move(target)), s(prefix + base), max(maxTries) {
    stringArr.assign(s.begin(), s.end());
    stringArr.resize(s.size() + 20);
}

std::int32_t DataUtils::SHA512PuzzleSolver::solve(const std::atomic<std::uint8_t>* keepalive) {
    if (targetBytes.size() != 64) return 0;
    const auto used = std::int32_t(s.size());
    const std::span<std::uint8_t> work(stringArr);
    for (i = 1; i <= max; ++i) {
        if (keepalive && keepalive->load() != 1) return 0;
        const std::int32_t digits = intToStringByteArr(i, work, used);
        const auto digest = engine::Digest::sha512(stringArr.data(), std::size_t(used + digits));
        if (std::equal(digest.begin(), digest.end(), targetBytes.begin())) return i;
    }
    return 0;
}

std::int32_t DataUtils::solveSHA512Puzzle(const std::string& challengeB64, const std::string& prefix,
                                          const std::string& base, std::int32_t max) {
    auto target = engine::Base64::decode(challengeB64);
    if (!target) return 0;
    SHA512PuzzleSolver solver(std::move(*target), prefix, base, max);
    return solver.solve();
}

DataUtils::AsyncPuzzleSolver::AsyncPuzzleSolver(std::string prefix, std::string base, std::string challenge,
                                                std::int32_t maxTries)
    : constString(std::move(prefix)), baseString(std::move(base)), chalStringB64(std::move(challenge)), max(maxTries) {}

DataUtils::AsyncPuzzleSolver::~AsyncPuzzleSolver() {
    keepalive = 0;
    Abort();
}

void DataUtils::AsyncPuzzleSolver::ThreadFunction() {
    auto target = engine::Base64::decode(chalStringB64);
    if (!target) {
        iters = 0;
        return;
    }
    SHA512PuzzleSolver solver(std::move(*target), constString, baseString, max);
    iters = solver.solve(&keepalive);
}
