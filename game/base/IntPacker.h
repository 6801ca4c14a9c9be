#pragma once
// Packs bytes into integers and back. Bit 0 is the lowest; bytes are unsigned.

#include <cstdint>

class IntPacker {
public:
    // The range of the 24-bit part; nothing clamps to it.
    static constexpr int Int24Min = -8388608;
    static constexpr int Int24Max = 8388607;

    static constexpr std::int16_t BytesToShort(std::uint8_t b1, std::uint8_t b2) {
        return static_cast<std::int16_t>(b1 | (b2 << 8));
    }
    static constexpr std::uint32_t BytesToInt(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
        return std::uint32_t(b1) | (std::uint32_t(b2) << 8) | (std::uint32_t(b3) << 16);
    }
    static constexpr std::uint32_t BytesToInt(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4) {
        return BytesToInt(b1, b2, b3) | (std::uint32_t(b4) << 24);
    }
    // int8 in bits 0-7, the low 24 bits of int24 in bits 8-31.
    static constexpr int Int8AndInt24ToInt(std::uint8_t int8, int int24) {
        return static_cast<int>(std::uint32_t(int8) | (static_cast<std::uint32_t>(int24) << 8));
    }
    static constexpr std::uint8_t ShortToBytes(std::int16_t key, std::uint8_t& b2) {
        const auto bits = static_cast<std::uint16_t>(key);
        b2 = static_cast<std::uint8_t>(bits >> 8);
        return static_cast<std::uint8_t>(bits);
    }
    // Bits 24-31 are dropped.
    static constexpr void IntToBytes(std::uint32_t key, std::uint8_t& b1, std::uint8_t& b2, std::uint8_t& b3) {
        b1 = static_cast<std::uint8_t>(key);
        b2 = static_cast<std::uint8_t>(key >> 8);
        b3 = static_cast<std::uint8_t>(key >> 16);
    }
    static constexpr void IntToBytes(std::uint32_t key, std::uint8_t& b1, std::uint8_t& b2, std::uint8_t& b3,
                                     std::uint8_t& b4) {
        IntToBytes(key, b1, b2, b3);
        b4 = static_cast<std::uint8_t>(key >> 24);
    }
    // int8 gets bits 0-7; int24 gets val shifted right by 8 with its sign kept.
    static constexpr void IntToInt8AndInt24(int val, std::uint8_t& int8, int& int24) {
        int8 = static_cast<std::uint8_t>(val);
        int24 = val >> 8;
    }
};
