#include "serialization/NameKey.h"

#include <array>
#include <cstring>

namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7;

// kSlice[k][b]: what the register becomes when the byte b stands k bytes before the end of a
// 32-bit word that is shifted fully through it. A name byte widens to one such word, so the
// whole step of one byte is four lookups (slicing by four).
constexpr auto kSlice = [] {
    std::array<std::array<std::uint32_t, 256>, 4> t{};
    for (std::uint32_t b = 0; b < 256; ++b) {
        std::uint32_t r = b << 24;
        for (int i = 0; i < 8; ++i) r = (r & 0x80000000u) ? (r << 1) ^ kPolynomial : r << 1;
        t[0][b] = r;
    }
    for (int k = 1; k < 4; ++k)
        for (std::uint32_t b = 0; b < 256; ++b) t[k][b] = (t[k - 1][b] << 8) ^ t[0][t[k - 1][b] >> 24];
    return t;
}();

}  // namespace

std::uint32_t CrcNameKey(const char* name) {
    std::uint32_t reg = 0xFFFFFFFFu;
    for (const char* p = name; *p; ++p) {
        // The register takes the whole widened word: XOR it in, then shift all 32 bits out.
        const std::uint32_t x = reg ^ static_cast<std::uint32_t>(static_cast<std::int32_t>(*p));
        reg = kSlice[3][x >> 24] ^ kSlice[2][(x >> 16) & 0xFF] ^ kSlice[1][(x >> 8) & 0xFF] ^
              kSlice[0][x & 0xFF];
    }
    return reg;
}

bool WeightedSumNameKey(const char* name, std::uint32_t& key) {
    if (!name) return false;
    const std::size_t length = strnlen(name, kWeightedKeyMaxName + 1);
    if (length > kWeightedKeyMaxName) return false;
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum += static_cast<std::uint32_t>(2 * i + 1) *
               static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(name[i])));
    key = sum;
    return true;
}
