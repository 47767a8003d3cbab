// How the report list orders two cell texts when it sorts, first rule that applies:
//   1. both read whole as unsigned hexadecimal numbers of 32 bits: by number (so 9 < A < 10);
//   2. both read as decimal numbers, followed by nothing or by one "%": by number;
//   3. both read as dates and times in the user's locale: by date;
//   4. otherwise code unit by code unit, case-sensitive.
// A text with a sign, or too large for 32 bits, is not hexadecimal: -1 and 1 are decimal
// numbers, and 1 sorts after -1. The rules decide pairwise, so over a mixed column they need
// not make a consistent order; the sort copes with that.
#pragma once

#include <afxdisp.h>

#include <optional>

// What the rules read from one text, parsed once so that a sort parses each row once.
struct ReportSortKey {
    explicit ReportSortKey(const wchar_t* text);

    const wchar_t* text;               // borrowed: lives as long as the caller's text
    std::optional<unsigned long> hex;  // rule 1
    std::optional<double> number;      // rule 2
    std::optional<COleDateTime> date;  // rule 3
};

// -1, 0 or 1.
int CompareReportKeys(const ReportSortKey& left, const ReportSortKey& right);
int CompareReportTexts(const wchar_t* left, const wchar_t* right);
