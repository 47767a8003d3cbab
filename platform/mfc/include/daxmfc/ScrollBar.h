// CScrollBar: a scroll-bar control, as the scroll messages name it.
#pragma once

#include "daxmfc/Wnd.h"

class DAXMFC_API CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    // dwStyle: SBS_HORZ or SBS_VERT and the window styles; a child of pParentWnd.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
        return CWnd::Create(L"SCROLLBAR", nullptr, dwStyle, rect, pParentWnd, nID);
    }
};
