#include "ui/ReportCompare.h"

#include <cerrno>
#include <cmath>
#include <cwchar>
#include <cwctype>

namespace {

template <typename T>
int Order(T left, T right) {
    return left < right ? -1 : (right < left ? 1 : 0);
}

std::optional<unsigned long> ReadHex(const wchar_t* text) {
    const wchar_t* start = text;
    while (std::iswspace(*start)) ++start;
    // wcstoul would take a sign and wrap a negative number to a huge one.
    if (*start == L'+' || *start == L'-') return std::nullopt;
    wchar_t* end = nullptr;
    errno = 0;
    const unsigned long value = std::wcstoul(start, &end, 16);
    if (end == start || *end != L'\0' || errno == ERANGE) return std::nullopt;
    return value;
}

std::optional<double> ReadNumber(const wchar_t* text) {
    wchar_t* end = nullptr;
    const double value = std::wcstod(text, &end);
    if (end == text || std::isnan(value)) return std::nullopt;
    if (*end == L'%') ++end;
    if (*end != L'\0') return std::nullopt;
    return value;
}

std::optional<COleDateTime> ReadDate(const wchar_t* text) {
    COleDateTime date;
    if (!date.ParseDateTime(text)) return std::nullopt;
    return date;
}

}  // namespace

ReportSortKey::ReportSortKey(const wchar_t* cell) : text(cell ? cell : L"") {
    if (*text) {
        hex = ReadHex(text);
        number = ReadNumber(text);
    }
    date = ReadDate(text);
}

int CompareReportKeys(const ReportSortKey& left, const ReportSortKey& right) {
    if (left.hex && right.hex) return Order(*left.hex, *right.hex);
    if (left.number && right.number) return Order(*left.number, *right.number);
    if (left.date && right.date) return Order(*left.date, *right.date);
    return Order(std::wcscmp(left.text, right.text), 0);
}

int CompareReportTexts(const wchar_t* left, const wchar_t* right) {
    return CompareReportKeys(ReportSortKey(left), ReportSortKey(right));
}
