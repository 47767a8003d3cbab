// CButton: a push button, check box, radio button or group box (the system's BUTTON class).
//
// An owner-drawn button (BS_OWNERDRAW) draws itself in DrawItem, which its parent's
// WM_DRAWITEM reaches through reflection. Use on the thread that owns the window.
#pragma once

#include "daxmfc/Wnd.h"

class DAXMFC_API CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton() = default;

    // dwStyle: the BS_ styles and the window styles; a child of pParentWnd.
    virtual BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }

    // Draws an owner-drawn button; the default draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    DECLARE_MESSAGE_MAP()
};
