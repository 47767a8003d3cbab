// What the extended controls draw with: the display's colour depth and the system colours,
// read once, when first asked for. Read it on the user-interface thread.
#pragma once

#include <windows.h>

#include "afxmfcapi.h"

struct AFX_GLOBAL_DATA {
    int m_nBitsPerPixel = 0;
    COLORREF clrBtnFace = 0;
    COLORREF clrBtnShadow = 0;
    COLORREF clrBtnDkShadow = 0;
    COLORREF clrBtnLight = 0;
    COLORREF clrBtnHilite = 0;
    COLORREF clrBtnText = 0;
    COLORREF clrWindow = 0;
};

DAXMFC_API AFX_GLOBAL_DATA* AFXAPI GetGlobalData();
