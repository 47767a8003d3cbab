#include "serialization/NameKey.h"

#include <array>
#include <cstring>

namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7;

using Table = std::array<std::uint32_t, 256>;

// One name byte widened with its sign to the 32-bit word that the key feeds in.
constexpr std::uint32_t Widened(std::uint32_t byte) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(byte)));
}

// The register after a whole 32-bit word x has been shifted through it: linear in x, so it is
// the XOR of what each of x's four bytes does alone.
struct WordStep {
    std::array<Table, 4> slice{};  // slice[k][b]: byte b standing k bytes above the bottom

    constexpr std::uint32_t operator()(std::uint32_t x) const {
        return slice[3][x >> 24] ^ slice[2][(x >> 16) & 0xFF] ^ slice[1][(x >> 8) & 0xFF] ^
               slice[0][x & 0xFF];
    }
};

constexpr WordStep kOneWord = [] {
    WordStep step;
    for (std::uint32_t b = 0; b < 256; ++b) {
        std::uint32_t r = b << 24;
        for (int i = 0; i < 8; ++i) r = (r & 0x80000000u) ? (r << 1) ^ kPolynomial : r << 1;
        step.slice[0][b] = r;
    }
    for (int k = 1; k < 4; ++k)
        for (std::uint32_t b = 0; b < 256; ++b)
            step.slice[k][b] = (step.slice[k - 1][b] << 8) ^ step.slice[0][step.slice[k - 1][b] >> 24];
    return step;
}();

// Four name bytes at a time. With F the word step, four steps give
// F⁴(reg) ^ F⁴(w0) ^ F³(w1) ^ F²(w2) ^ F(w3): the register's part and each byte's part are
// looked up side by side instead of one after the other.
struct FourBytes {
    WordStep registerPart;            // F⁴
    std::array<Table, 4> bytePart{};  // bytePart[k][b] = F^(4-k)(widened b)
};

constexpr FourBytes kFourBytes = [] {
    FourBytes four;
    for (int k = 0; k < 4; ++k)
        for (std::uint32_t b = 0; b < 256; ++b) {
            std::uint32_t r = Widened(b);
            for (int n = 0; n < 4 - k; ++n) r = kOneWord(r);
            four.bytePart[k][b] = r;
        }
    for (int k = 0; k < 4; ++k)
        for (std::uint32_t b = 0; b < 256; ++b) {
            std::uint32_t r = b << (8 * k);
            for (int n = 0; n < 4; ++n) r = kOneWord(r);
            four.registerPart.slice[k][b] = r;
        }
    return four;
}();

}  // namespace

std::uint32_t CrcNameKey(const char* name) {
    const auto* p = reinterpret_cast<const unsigned char*>(name);
    std::size_t length = std::strlen(name);
    std::uint32_t reg = 0xFFFFFFFFu;
    for (; length >= 4; length -= 4, p += 4)
        reg = kFourBytes.registerPart(reg) ^ kFourBytes.bytePart[0][p[0]] ^ kFourBytes.bytePart[1][p[1]] ^
              kFourBytes.bytePart[2][p[2]] ^ kFourBytes.bytePart[3][p[3]];
    for (; length > 0; --length, ++p) reg = kOneWord(reg ^ Widened(*p));
    return reg;
}

bool WeightedSumNameKey(const char* name, std::uint32_t& key) {
    if (!name) return false;
    const std::size_t length = strnlen(name, kWeightedKeyMaxName + 1);
    if (length > kWeightedKeyMaxName) return false;
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum += static_cast<std::uint32_t>(2 * i + 1) * Widened(static_cast<unsigned char>(name[i]));
    key = sum;
    return true;
}
