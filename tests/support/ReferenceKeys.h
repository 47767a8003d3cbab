// The two name keys of stored records as their definitions read, written apart from the
// library's table-driven forms, for tests that work out stored bytes by hand.
#pragma once

#include <cstdint>
#include <string>

// Each byte sign-extended to 32 bits and shifted in one bit at a time (CRC-32, polynomial
// 0x04C11DB7, all ones at the start, no reflection, no final inversion).
inline std::uint32_t BitwiseCrc(const std::string& name) {
    std::uint32_t reg = 0xFFFFFFFF;
    for (char c : name) {
        std::uint32_t d = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
        for (int i = 0; i < 32; ++i) {
            reg = ((reg ^ d) & 0x80000000u) ? (reg << 1) ^ 0x04C11DB7u : reg << 1;
            d <<= 1;
        }
    }
    return reg;
}

// The sum of (2i + 1) times each byte taken as a signed char, wrapping; for names of at most
// 64 bytes.
inline std::uint32_t WeightedSum(const std::string& name) {
    std::uint32_t sum = 0;
    for (size_t i = 0; i < name.size(); ++i)
        sum += static_cast<std::uint32_t>(2 * i + 1) *
               static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(name[i])));
    return sum;
}
