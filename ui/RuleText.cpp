#include "ui/UiFunctions.h"

#include <cstdlib>

void GetRulePara(CString& rule, int* first, int* second, CString& third, int* fourth) {
    const CString text = rule;
    int start = 0;
    // Tokens 2, 4, 6 and 8 are the values; the odd ones are their keys.
    for (int n = 1;; ++n) {
        CString token = text.Tokenize(L"= ", start);
        if (n == 2 && first) *first = _wtoi(token);
        if (n == 4 && second) *second = _wtoi(token);
        if (n == 6) third = token;
        if (n == 8 && fourth) *fourth = _wtoi(token);
        if (token.IsEmpty()) break;
    }
}
