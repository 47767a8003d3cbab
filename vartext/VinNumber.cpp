// The vehicle number's text and its check digit.
#include <cctype>
#include <string>

#include "common/TextConvert.h"
#include "vartext/CounterElement.h"
#include "vartext/TextCarVinPar.h"

namespace {

constexpr int kWeights[17] = {8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};
// A to Z; I, O and Q are not used in numbers but still count.
constexpr char kLetterValues[] = "12345678012345078923456789";

int CharValue(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= '0' && u <= '9') return u - '0';
    const int upper = u < 0x80 ? std::toupper(u) : 0;
    if (upper >= 'A' && upper <= 'Z') return kLetterValues[upper - 'A'] - '0';
    return -1;
}

struct Layout {
    std::size_t fixed;   // characters of the fixed part in positions 10 to 17
    std::size_t digits;  // counter characters after it
};

// Copies the start of text into the number at `at`, at most `count` characters; positions that
// text does not reach stay empty, which the check counts as invalid.
void Place(char* vin, std::size_t at, std::size_t count, const std::string& text) {
    text.copy(vin + at, (std::min)(count, text.size()));
}

}  // namespace

int TEXT_CARVIN_PAR::VinCalc(char* vin, char* check) {
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
        const int value = CharValue(vin[i]);
        if (value < 0) return -1;  // also at a terminating NUL: nothing past it is read
        sum += value * kWeights[i];
    }
    *check = static_cast<char>(sum % 11);
    return 1;
}

CString TEXT_CARVIN_PAR::FormatCurSn() {
    const CString shown = counter::ShownValue(Fields());
    constexpr Layout kLayouts[] = {{2, 6}, {3, 5}, {5, 3}};
    const bool known = m_nCarVinLayout >= 0 && m_nCarVinLayout <= 2;
    const Layout layout = known ? kLayouts[m_nCarVinLayout] : Layout{2, 6};

    char vin[17] = {};
    Place(vin, 0, 8, WStringToAnsi(m_wstrFixEightChar));
    vin[8] = '0';
    Place(vin, 9, layout.fixed, known ? WStringToAnsi(m_wstrFixTenElevenChar) : std::string("1D"));
    Place(vin, 9 + layout.fixed, layout.digits, known ? WStringToAnsi(shown.Std()) : std::string("000000"));

    char check = 0;
    const bool valid = VinCalc(vin, &check) == 1;
    const CString checkText = !valid        ? CString(L"0")
                              : check == 10 ? CString(L"X")
                                            : CString(std::to_wstring(check));
    return CString(m_wstrFixEightChar) + checkText + CString(m_wstrFixTenElevenChar) + shown;
}
