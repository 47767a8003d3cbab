// The string resource of an id, found through the extension chain: a template's texts and a
// frame's title both start from it.
#pragma once

#include <afxwin.h>

// The whole text of string nID, empty when no module of the chain holds it (without a module
// the executable is asked, as LoadString does).
inline CString LoadResourceString(UINT nID) {
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(nID / 16 + 1), RT_STRING);
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, nID, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? CString(text, length) : CString();
}

// Its first line: a frame's title.
inline CString LoadResourceTitle(UINT nID) {
    CString text = LoadResourceString(nID);
    const int nl = text.Find(L'\n');
    return nl < 0 ? text : text.Left(nl);
}
