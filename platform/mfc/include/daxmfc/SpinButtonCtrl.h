// CSpinButtonCtrl: an up-down control (the common controls' msctls_updown32).
//
// A buddy window shows the value; with UDS_SETBUDDYINT the control writes its position into it.
// Each step reaches the parent as WM_NOTIFY with UDN_DELTAPOS before the position moves, and can
// be handled by the control itself through reflection. Use on the thread that owns the window.
#pragma once

#include <commctrl.h>

#include "daxmfc/Wnd.h"

class DAXMFC_API CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl() = default;

    // dwStyle: the UDS_ styles and the window styles; a child of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    CWnd* GetBuddy() const;
    void GetRange32(int& lower, int& upper) const {
        SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    }
    // The previous position.
    int SetPos(int nPos) {
        return static_cast<short>(LOWORD(SendMessage(UDM_SETPOS, 0, MAKELPARAM(nPos, 0))));
    }
    // The position in the low word; the high word is non-zero when the buddy's text is not one.
    int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
};
