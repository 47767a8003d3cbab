#include <afxwin.h>

#include "daxmfc/GlobalData.h"

AFX_GLOBAL_DATA* AFXAPI GetGlobalData() {
    static AFX_GLOBAL_DATA data = [] {
        AFX_GLOBAL_DATA d;
        HDC screen = ::GetDC(nullptr);
        d.m_nBitsPerPixel = ::GetDeviceCaps(screen, BITSPIXEL);
        ::ReleaseDC(nullptr, screen);
        d.clrBtnFace = ::GetSysColor(COLOR_BTNFACE);
        d.clrBtnShadow = ::GetSysColor(COLOR_BTNSHADOW);
        d.clrBtnDkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
        d.clrBtnLight = ::GetSysColor(COLOR_3DLIGHT);
        d.clrBtnHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
        d.clrBtnText = ::GetSysColor(COLOR_BTNTEXT);
        d.clrWindow = ::GetSysColor(COLOR_WINDOW);
        return d;
    }();
    return &data;
}
