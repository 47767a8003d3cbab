// The counter behind the serial-number and vehicle-number elements, as plain logic: a value is
// a text of digits in an alphabet, and one step adds or subtracts a number digit by digit,
// wraps or stops at the range's ends and skips the values that a filter rejects.
//
// Nothing here keeps state or reads a clock; any thread may call. No input makes a step fail,
// overflow or hang; what odd inputs give:
// - a width below 1 counts as 1, one above kMaxWidth as kMaxWidth;
// - a value longer than the width first loses leading '0' characters; when its significant
//   digits are still longer, the width grows to hold them, so no digit is dropped;
// - a start or end value longer than the width is compared by its digits as any other: an end
//   that the width cannot reach is never reached, the counter carries out first;
// - a step whose digits are longer than the width carries out (adding) or borrows out
//   (subtracting), as the arithmetic says;
// - a user radix outside 2 to 64 counts as its nearest bound; the user alphabet is the first
//   character of each entry, and ends early at an empty entry or a repeated character; an
//   alphabet of fewer than two digits is replaced by the decimal one;
// - a character that is not a digit of the alphabet (a foreign digit) counts as digit 0, and is
//   rewritten only when the arithmetic reaches its position;
// - a filter skip that cannot move the value (a skip of zero), or a filter that rejects every
//   value of the range, gives the outcome NoValue: no value passes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace counter {

inline constexpr std::size_t kMaxWidth = 256;
// A filter that keeps rejecting for this many skips in one step counts as rejecting all.
inline constexpr long kMaxSkips = 1'000'000;

// Digit alphabets by their stored code.
enum class DigitBase { Decimal = 0, UpperHex = 1, LowerHex = 2, User = 3 };

struct Alphabet {
    std::wstring digits = L"0123456789";  // digit i is digits[i]; the radix is its length

    int Radix() const { return static_cast<int>(digits.size()); }
    // Position of c among the digits, or -1.
    int IndexOf(wchar_t c) const;
    // The value that arithmetic and comparison give c: its index, 0 for a foreign digit.
    int ValueOf(wchar_t c) const;
};

// The alphabet of a stored code; a code outside 0 to 3 is decimal.
Alphabet MakeAlphabet(int code, int userRadix, const std::vector<std::wstring>& userDigits);
// The 64 working characters: the default run "0123456789abc...XYZ+/" with the alphabet's
// digits written over its start.
std::wstring WorkingDigits(const Alphabet& alphabet);

struct Settings {
    Alphabet alphabet;
    std::size_t width = 1;
    std::wstring start = L"0";
    std::wstring end = L"1999";
    bool stopAtEnd = false;
    bool leadZero = true;  // the filter tests the value without its leading '0' characters
    bool filter = false;
    std::wstring filterText;  // one wildcard pattern a line
    int increment = 1;
    bool decimalCode = true;  // the stored code is decimal: skip values round to the increment
};

// The significant-length comparison: a longer value without leading '0' is the greater.
int Compare(const Alphabet& alphabet, const std::wstring& a, const std::wstring& b);
bool IsZero(const std::wstring& value);

enum class Outcome {
    Moved,    // a value inside the range
    Wrapped,  // the range ended and the value is the start (or the end, counting down)
    PastEnd,  // stopping at the end: the step would pass a limit, so the value is the one given
    NoValue,  // the filter let no value pass; the value is the one the step began from
};

struct Step {
    std::wstring value;
    Outcome outcome;
};

// One step of `amount` from `current` (positive adds, zero or negative subtracts), skipping
// filtered values when `filtered` and the settings' filter are both on.
Step StepFrom(const Settings& settings, const std::wstring& current, long long amount, bool filtered);

// The value as shown: without leading '0' when leadZero is set, otherwise padded with '0' to
// drawWidth (never cut). A value of only '0' characters stays whole.
std::wstring Shown(const std::wstring& value, bool leadZero, std::size_t drawWidth);

}  // namespace counter
