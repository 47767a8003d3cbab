#include "vartext/SerialCounter.h"

#include <algorithm>

#include "vartext/SkipFilter.h"

namespace counter {
namespace {

constexpr wchar_t kDefaultDigits[] = L"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/";

std::size_t LeadingZeros(const std::wstring& value) {
    const std::size_t first = value.find_first_not_of(L'0');
    return first == std::wstring::npos ? value.size() : first;
}

std::wstring ToDigits(const Alphabet& alphabet, unsigned long long n) {
    const auto radix = static_cast<unsigned long long>(alphabet.Radix());
    std::wstring digits;
    do {
        digits.insert(digits.begin(), alphabet.digits[n % radix]);
        n /= radix;
    } while (n != 0);
    return digits;
}

// The value in exactly `width` characters, or wider when its significant digits need more.
std::wstring Fit(const std::wstring& value, std::size_t width) {
    width = std::clamp<std::size_t>(width, 1, kMaxWidth);
    if (value.size() <= width) return std::wstring(width - value.size(), L'0') + value;
    return value.substr((std::min)(value.size() - width, LeadingZeros(value)));
}

// Adds or subtracts the digits in place, from the right; true when the carry or borrow runs out
// of the leftmost digit, or the step has nonzero digits beyond it.
bool Arithmetic(const Alphabet& alphabet, std::wstring& value, const std::wstring& step, bool add) {
    const int radix = alphabet.Radix();
    auto s = static_cast<std::ptrdiff_t>(step.size()) - 1;
    int carry = 0;
    for (auto v = static_cast<std::ptrdiff_t>(value.size()) - 1; v >= 0; --v, --s) {
        if (s < 0 && carry == 0) return false;
        const int digit = (s >= 0 ? alphabet.ValueOf(step[s]) : 0) + carry;
        int sum = alphabet.ValueOf(value[v]) + (add ? digit : -digit);
        carry = add ? sum / radix : (sum < 0 ? 1 : 0);
        sum = add ? sum % radix : (sum < 0 ? sum + radix : sum);
        value[v] = alphabet.digits[sum];
    }
    if (carry != 0) return true;
    for (; s >= 0; --s)
        if (alphabet.ValueOf(step[s]) != 0) return true;
    return false;
}

bool AllDigitZero(const Alphabet& alphabet, const std::wstring& digits) {
    return std::all_of(digits.begin(), digits.end(), [&](wchar_t c) { return alphabet.ValueOf(c) == 0; });
}

// The text that the filter patterns see.
std::wstring Tested(const std::wstring& value, bool leadZero) {
    if (!leadZero || IsZero(value)) return value;
    return value.substr(LeadingZeros(value));
}

}  // namespace

int Alphabet::IndexOf(wchar_t c) const {
    const std::size_t at = digits.find(c);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int Alphabet::ValueOf(wchar_t c) const { return (std::max)(IndexOf(c), 0); }

Alphabet MakeAlphabet(int code, int userRadix, const std::vector<std::wstring>& userDigits) {
    switch (static_cast<DigitBase>(code)) {
        case DigitBase::UpperHex:
            return {L"0123456789ABCDEF"};
        case DigitBase::LowerHex:
            return {L"0123456789abcdef"};
        case DigitBase::User: {
            const std::size_t radix = std::clamp(userRadix, 2, 64);
            Alphabet user{L""};
            for (std::size_t i = 0; i < radix && i < userDigits.size(); ++i) {
                if (userDigits[i].empty() || user.IndexOf(userDigits[i][0]) >= 0) break;
                user.digits += userDigits[i][0];
            }
            return user.digits.size() >= 2 ? user : Alphabet{};
        }
        default:
            return {};
    }
}

std::wstring WorkingDigits(const Alphabet& alphabet) {
    std::wstring working = kDefaultDigits;
    working.replace(0, alphabet.digits.size(), alphabet.digits);
    return working;
}

bool IsZero(const std::wstring& value) { return LeadingZeros(value) == value.size(); }

int Compare(const Alphabet& alphabet, const std::wstring& a, const std::wstring& b) {
    const std::size_t aFrom = LeadingZeros(a), bFrom = LeadingZeros(b);
    const std::size_t aLength = a.size() - aFrom, bLength = b.size() - bFrom;
    if (aLength != bLength) return aLength > bLength ? 1 : -1;
    for (std::size_t i = 0; i < aLength; ++i) {
        const int x = alphabet.ValueOf(a[aFrom + i]), y = alphabet.ValueOf(b[bFrom + i]);
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

Step StepFrom(const Settings& settings, const std::wstring& current, long long amount, bool filtered) {
    const Alphabet& alphabet = settings.alphabet;
    const bool add = amount > 0;
    const unsigned long long size = amount < 0 ? 0ULL - static_cast<unsigned long long>(amount) : amount;
    std::wstring step = ToDigits(alphabet, size);
    const bool filterOn = filtered && settings.filter;
    const std::vector<Wildcard> patterns =
        filterOn ? CompilePatterns(settings.filterText) : std::vector<Wildcard>{};
    auto beyondLimit = [&](const std::wstring& value) {
        return add ? Compare(alphabet, value, settings.end) > 0 : IsZero(value);
    };

    // Stopping at the end, a step that would pass a limit, whether by comparison or by carrying
    // out of the leftmost digit, leaves the value where it was: the low digits of a carry would
    // mark numbers marked already, and a value past the end is outside the range.
    const Step stay{current, Outcome::PastEnd};
    std::wstring value = Fit(current, settings.width);
    int wraps = 0;
    for (long skips = 0;; ++skips) {
        if (beyondLimit(value)) return settings.stopAtEnd ? stay : Step{settings.start, Outcome::Wrapped};
        if (Arithmetic(alphabet, value, step, add)) {
            if (settings.stopAtEnd) return stay;
            return {add ? settings.start : settings.end, Outcome::Wrapped};
        }
        Outcome outcome = Outcome::Moved;
        if (beyondLimit(value)) {
            if (!settings.stopAtEnd) {
                value = settings.start;
                outcome = Outcome::Wrapped;
                ++wraps;
            } else if (add) {
                return stay;
            }  // counting down with stop set, zero itself is a value
        }
        const Wildcard* hit = FirstMatch(patterns, Tested(value, settings.leadZero));
        if (hit == nullptr) return {value, outcome};

        value = Fit(value, settings.width);
        step = SkipValue(settings, hit->Pattern(), value.size());
        // Wrapping twice means every value from the start on was rejected.
        if (AllDigitZero(alphabet, step) || wraps > 1 || skips >= kMaxSkips)
            return {current, Outcome::NoValue};
    }
}

std::wstring Shown(const std::wstring& value, bool leadZero, std::size_t drawWidth) {
    // A value of only '0' characters keeps them all; any other loses its leading ones.
    std::wstring shown = IsZero(value) ? value : value.substr(LeadingZeros(value));
    drawWidth = (std::min)(drawWidth, kMaxWidth);
    if (!leadZero && shown.size() < drawWidth) shown.insert(0, drawWidth - shown.size(), L'0');
    return shown;
}

}  // namespace counter
