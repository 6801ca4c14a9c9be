/*
 * Turns numbers into decimal text and draws random strings from the operating system's random
 * source. The number functions split a value into sign, whole part and fraction, take unsigned
 * magnitudes and let writeDigits and appendFraction produce the digits. Nothing is kept between
 * calls.
 */
#include "game/frame/DataUtils.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Convert.h"
#include "engine/core/Format.h"

namespace {

// Digits of a magnitude, least significant first, reversed into place. Returns the count.
template <class Unsigned>
int writeDigits(Unsigned magnitude, char* out) {
    int n = 0;
    // The body runs at least once, so 0 gives the one digit "0" and not an empty text.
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
    // Fills from the right over the zeros already in place: fraction 5 with 2 decimals becomes
    // "05". Digits beyond `decimals` are dropped from the left.
    for (int i = decimals - 1; i >= 0 && fraction != 0; --i) {
        out[at + static_cast<std::size_t>(i)] = static_cast<char>(DataUtils::zero + fraction % 10);
        fraction /= 10;
    }
}

std::uint64_t magnitudeOf(std::int64_t v) {
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose positive
    // counterpart does not fit the signed type.
    return v < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Secure random bytes from the operating system.
void secureBytes(unsigned char* out, std::size_t count) {
    while (count > 0) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, hence the
        // loop; any other error throws, so the caller never goes on with a partly filled buffer.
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
    // Checked before the first write, so a text that does not fit leaves arr untouched and returns
    // 0. For -42 at offset 1 the total is 3, which needs at least 4 characters.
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
    // Shifts the wanted decimals in front of the point: 1.5 with 2 decimals leaves 0.5, which
    // becomes 50 and gives "1.50".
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
    // Doubles of this size have no fractional part left, and larger ones soon exceed the 64-bit
    // whole part used below.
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
    // The vector only grows; characters past len in a longer one stay as they were.
    if (arr.size() < static_cast<std::size_t>(len)) arr.resize(static_cast<std::size_t>(len));
    // Rejection sampling keeps the draw uniform: 248 is the largest multiple of 62 within a byte.
    constexpr unsigned limit = 248;
    unsigned char pool[64];
    // Starts as used up, so the first pass fills the pool.
    std::size_t used = sizeof pool;
    for (int i = 0; i < len;) {
        if (used == sizeof pool) {
            secureBytes(pool, sizeof pool);
            used = 0;
        }
        const unsigned byte = pool[used++];
        // A rejected byte does not advance i. Taking 250, for example, would map it to index 2 and
        // favour the first 8 characters over the rest.
        if (byte >= limit) continue;
        arr[static_cast<std::size_t>(i++)] = chars[byte % chars.size()];
    }
}
