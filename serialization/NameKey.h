// The two ways a field name becomes the 32-bit key under which its value is stored.
//
// Stored records carry only these keys, never the names, so both functions are part of the
// stored format and must not change by a single bit. Pure functions, callable from any thread.
#pragma once

#include <cstdint>

// CRC-32 (polynomial 0x04C11DB7, initial value all ones, no reflection, no final inversion)
// over the name, each byte taken as a signed char and widened to four bytes, most significant
// first. The empty name gives 0xFFFFFFFF. `name` must not be null.
std::uint32_t CrcNameKey(const char* name);

// Names of up to this many bytes have a weighted-sum key.
inline constexpr int kWeightedKeyMaxName = 64;

// The sum of (2i + 1) times each byte, taken as a signed char, in wrapping 32-bit arithmetic.
// False, and `key` untouched, for a null name or one longer than kWeightedKeyMaxName.
bool WeightedSumNameKey(const char* name, std::uint32_t& key);
