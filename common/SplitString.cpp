#include "common/IniFile.h"

void SplitString(std::vector<CString>& pieces, const CString& text, CString delimiter) {
    pieces.clear();
    CString rest = text;
    rest.Trim();
    if (rest.IsEmpty()) return;
    if (delimiter.IsEmpty() || rest.Find(delimiter) < 0) {
        pieces.push_back(rest);
        return;
    }
    const int step = delimiter.GetLength();
    int from = 0;
    while (rest.Find(delimiter, from) == from) from += step;
    // Walking from delimiter to delimiter drops empty pieces, from doubled delimiters or blank lines.
    while (from < rest.GetLength()) {
        int to = rest.Find(delimiter, from);
        if (to < 0) to = rest.GetLength();
        CString piece = rest.Mid(from, to - from);
        piece.Trim();
        if (!piece.IsEmpty()) pieces.push_back(piece);
        from = to + step;
    }
}
