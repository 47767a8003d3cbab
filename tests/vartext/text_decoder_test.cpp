// Decoding whole text files: every byte-order mark, valid and invalid UTF-8, and the lines.
// The system code page of the test process is 1252.
#include "vartext/TextFileDecoder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::wstring text;
};

const DecodeCase kDecodeCases[] = {
    {"empty", ""s, L""},
    {"one byte", "A"s, L"A"},
    {"utf-8 mark, text kept untrimmed", "\xEF\xBB\xBF A\r\nB\r\nC\r\n"s, L" A\r\nB\r\nC\r\n"},
    {"utf-8 mark: its third byte is skipped unseen",
     "\xEF\xBB"
     "AB"s,
     L"B"},
    {"utf-8 mark alone", "\xEF\xBB\xBF"s, L""},
    {"utf-8 mark, then invalid utf-8",
     "\xEF\xBB\xBF"
     "caf\xE9"s,
     L""},
    {"utf-16le mark",
     "\xFF\xFE"
     "A\0\xC4\0\xAC\x20\r\0\n\0"s,
     L"A\u00C4\u20AC\r\n"},
    {"utf-16be mark",
     "\xFE\xFF"
     "\0A\0\xC4\x20\xAC\0\r\0\n"s,
     L"A\u00C4\u20AC\r\n"},
    {"utf-16le, last odd byte dropped",
     "\xFF\xFE"
     "A\0B"s,
     L"A"},
    {"utf-16be surrogate pair", "\xFE\xFF\xD8\x3D\xDE\x00"s, L"\xD83D\xDE00"},
    {"utf-16, text ends at nul",
     "\xFF\xFE"
     "A\0\0\0B\0"s,
     L"A"},
    {"utf-8 without mark is trimmed", " \t caf\xC3\xA9 \xE4\xB8\xAD\r\n\r\n"s, L"caf\u00E9 \u4E2D"},
    {"invalid utf-8 is the code page, untrimmed", " caf\xE9\r\n"s, L" caf\u00E9\r\n"},
    {"blank text falls to the code page", "  \r\n"s, L"  \r\n"},
    {"lone high byte", "\xFF"s, L"\u00FF"},
    {"utf-8 ends at nul", "AB\0CD"s, L"AB"},
    {"code page ends at nul", "\xE9\0\xE9"s, L"\u00E9"},
};

TEST(TextFileDecoder, DecodesEveryEncoding) {
    for (const DecodeCase& c : kDecodeCases) EXPECT_EQ(c.text, DecodeTextFile(c.bytes).Std()) << c.name;
}

TEST(TextFileDecoder, SplitsTrimmedLinesKeepingInnerEmptyOnes) {
    using Lines = std::vector<std::wstring>;
    EXPECT_EQ((Lines{L"A", L"", L"B"}), SplitTextLines(L"\r\n \r\nA\r\n\r\n B \r\n\r\n"));
    EXPECT_EQ((Lines{L"one"}), SplitTextLines(L"one"));
    EXPECT_EQ(Lines{}, SplitTextLines(L" \r\n\r\n "));
}

}  // namespace
