/*
 * Splits a template's filter text at the semicolons and reduces each pattern to its extension.
 */
#include "TemplateFilter.h"

namespace daxmfc {

std::vector<CString> TemplateExtensions(const CDocTemplate& docTemplate) {
    std::vector<CString> extensions;
    CString filter;
    if (!docTemplate.GetDocString(filter, CDocTemplate::filterExt)) return extensions;
    int start = 0;
    while (start <= filter.GetLength()) {
        int end = filter.Find(L';', start);
        if (end < 0) end = filter.GetLength();
        CString one = filter.Mid(start, end - start);
        one.Trim();
        one.TrimLeft(L'*');
        // "*.txt; *.md" gives ".txt" and ".md"; empty pieces, "*" and "*." are dropped here.
        if (one.GetLength() > 1 && one[0] == L'.') extensions.push_back(one);
        start = end + 1;
    }
    return extensions;
}

}  // namespace daxmfc
