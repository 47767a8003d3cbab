// Seeded damage to a text file's bytes, for tests that a reader never crashes or hangs.
#pragma once

#include <random>
#include <string>

// One to eight flips, insertions, deletions or cuts, with bytes that mean something to the
// readers of the configuration dialect.
inline std::string MutateText(std::string text, std::mt19937& random) {
    const char meaningful[] = "\r\n=[],- 0123456789.e+\xFF\x80";
    const int steps = std::uniform_int_distribution<int>(1, 8)(random);
    for (int s = 0; s < steps && !text.empty(); ++s) {
        const size_t at = std::uniform_int_distribution<size_t>(0, text.size() - 1)(random);
        const char byte = meaningful[std::uniform_int_distribution<size_t>(0, sizeof meaningful - 2)(random)];
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
            case 0:
                text[at] = byte;
                break;
            case 1:
                text.insert(at, 1, byte);
                break;
            case 2:
                text.erase(at, 1);
                break;
            default:
                text.resize(at);
                break;
        }
    }
    return text;
}
