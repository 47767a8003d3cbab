#include <algorithm>

#include "vartext/SkipFilter.h"

namespace counter {
namespace {

// The decimal text plus n; it grows on the left when it carries.
std::wstring AddDecimal(std::wstring digits, unsigned long long n) {
    for (std::size_t i = digits.size(); i-- > 0 && n != 0;) {
        n += static_cast<unsigned long long>(digits[i] - L'0');
        digits[i] = static_cast<wchar_t>(L'0' + n % 10);
        n /= 10;
    }
    return n != 0 ? std::to_wstring(n) + digits : digits;
}

// The decimal skip raised to a multiple of the increment: the increment itself when the skip
// is not larger, else the next multiple above it (a multiple moves on by a whole increment).
std::wstring RoundToIncrement(const std::wstring& skip, int increment) {
    const auto step = static_cast<unsigned long long>(increment);
    unsigned long long remainder = 0;
    for (wchar_t c : skip) remainder = (remainder * 10 + static_cast<unsigned long long>(c - L'0')) % step;
    const std::size_t first = (std::min)(skip.find_first_not_of(L'0'), skip.size());
    const bool small =
        skip.size() - first <= 18 && (first == skip.size() || std::stoull(skip.substr(first)) <= step);
    return small ? std::to_wstring(step) : AddDecimal(skip, step - remainder);
}

}  // namespace

std::wstring SkipValue(const Settings& settings, const std::wstring& pattern, std::size_t width) {
    const Alphabet& alphabet = settings.alphabet;
    const wchar_t one = alphabet.digits[1];
    const std::size_t length = pattern.size();
    std::wstring skip(width, alphabet.digits[0]);
    if (length > 2 && pattern[0] == L'*' && std::count(pattern.begin(), pattern.end(), L'*') == 1) {
        skip.back() = one;
    } else {
        // Each fixed character of the pattern marks the digit it lines up with when the pattern
        // is aligned to the right of the width.
        for (std::size_t i = 0; i < length; ++i) {
            if (pattern[i] == L'*' || pattern[i] == L'?') continue;
            const std::size_t at = width >= length ? width - length + i : i;
            if (at == 0)
                skip.front() = one;
            else if (at == length - 1)
                skip.back() = one;
            else if (at < width)
                skip[at] = one;
        }
    }
    if (settings.decimalCode && settings.increment > 1) skip = RoundToIncrement(skip, settings.increment);
    return skip;
}

}  // namespace counter
