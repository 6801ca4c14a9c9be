#pragma once
// Number texts, random texts and array helpers shared by the whole game.
//
// The number texts are written digit by digit without the general formatter: the HUD and menu
// counters call them whenever their values change, so the returned text is the only allocation.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/ThreadedJob.h"

class DataUtils {
public:
    // The characters of generated texts (passwords): A-Z, a-z, 0-9.
    static constexpr std::string_view chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The character code of the digit 0.
    static constexpr std::uint8_t zero = 48;

    // Decimal text, a minus sign in front when negative (-2147483648 is written whole).
    static std::string intToString(int num);
    // Writes the decimal text of num into arr from offset on and returns the number of characters
    // written, the sign included. Writes nothing and returns 0 when the text does not fit.
    static int intToStringCharArr(int num, std::span<char> arr, int offset);

    // Fixed-point text with `decimals` digits after the point; digits past the last are dropped,
    // never rounded into it (-3.75 with 1 decimal is "-3.7", -0.5 with 0 decimals is "-0").
    static std::string floatToString(float num, std::uint8_t decimals);
    // The same in double precision; above 1e16 the default text of the double.
    static std::string doubleToString(double num, std::uint8_t decimals);

    // a squared b - 1 times: a^(2^(b-1)) for b >= 1, a itself for b <= 1 (wraps on overflow).
    static std::int64_t IntPow(int a, int b);

    // len characters drawn uniformly from `chars` with the operating system's secure random source.
    static std::string randomString(int len);
    // Fills the first len places of arr the same way; arr grows to len when it is shorter.
    static void randomString(std::vector<char>& arr, int len);

    // Writes the decimal ASCII digits of number (a leading '-' when negative) at offset; returns the
    // bytes written, 0 when they do not fit.
    static std::int32_t intToStringByteArr(std::int32_t number, std::span<std::uint8_t> bytes, std::int32_t offset);
    static bool arraysMatch(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
    // Input byte i XOR key byte (i modulo the key's length); a copy of the input for an empty key.
    static std::vector<std::uint8_t> encrypt_XOR(std::span<const std::uint8_t> input, std::span<const std::uint8_t> key);

    // The log-in puzzle: the n from 1 to max whose decimal digits, appended to prefix + base,
    // give the challenge's SHA-512 digest; 0 for none (or when stopped).
    class SHA512PuzzleSolver {
    public:
        SHA512PuzzleSolver(std::vector<std::uint8_t> targetBytes, const std::string& prefix, const std::string& base,
                           std::int32_t max);
        std::int32_t solve(const std::atomic<std::uint8_t>* keepalive = nullptr);

        std::vector<std::uint8_t> targetBytes;
        std::string s;
        std::vector<std::uint8_t> stringArr;  // the prefix bytes with 20 spare bytes behind them
        std::int32_t i = 0;
        std::int32_t max = 0;
    };
    static std::int32_t solveSHA512Puzzle(const std::string& challengeB64, const std::string& prefix,
                                          const std::string& base, std::int32_t max);

    // The puzzle on a worker thread. The owner reads iters and keepalive once IsDone().
    class AsyncPuzzleSolver : public ThreadedJob {
    public:
        AsyncPuzzleSolver(std::string constString, std::string baseString, std::string chalStringB64, std::int32_t max);
        ~AsyncPuzzleSolver() override;
        void ThreadFunction() override;

        const std::string constString, baseString, chalStringB64;
        const std::int32_t max;
        std::atomic<std::int32_t> iters{0};
        std::atomic<std::uint8_t> keepalive{1};  // 1: keep going; any other value stops the worker
    };

    // Reverses the len elements from offset on in place; nothing when len is below 2 or the stretch
    // does not lie inside the array. Safe on any thread.
    template <class Container>
    static void reverse(Container& arr, int offset, int len) {
        if (len < 2 || offset < 0) return;
        const auto size = static_cast<std::size_t>(std::size(arr));
        if (static_cast<std::size_t>(offset) + static_cast<std::size_t>(len) > size) return;
        auto* first = std::data(arr) + offset;
        auto* last = first + (len - 1);
        while (first < last) {
            using std::swap;
            swap(*first, *last);
            ++first;
            --last;
        }
    }
};
