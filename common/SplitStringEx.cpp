#include "common/SplitStringEx.h"

void SplitStringEx(std::vector<std::wstring>& pieces, const CString& text, CString delimiter,
                   bool keepEmpty) {
    pieces.clear();
    CString rest = text;
    rest.Trim();
    if (rest.IsEmpty()) return;
    const std::wstring& s = rest.Std();
    const std::wstring& delim = delimiter.Std();
    if (delim.empty() || s.find(delim) == std::wstring::npos) {
        pieces.push_back(s);
        return;
    }
    size_t start = 0;
    while (s.compare(start, delim.size(), delim) == 0) start += delim.size();
    while (start <= s.size()) {
        size_t end = s.find(delim, start);
        if (end == std::wstring::npos) end = s.size();
        CString field(s.substr(start, end - start));
        field.Trim();
        if (keepEmpty || !field.IsEmpty()) pieces.push_back(field.Std());
        start = end + delim.size();
    }
    while (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
}
