// CEdit: a single-line or multi-line edit control.
//
// A thin owner of the system's edit window: the object joins the window on Create and lets it
// go when it is destroyed, as every CWnd does. Failure is what the control returns. Call it on
// the thread that created the window.
#pragma once

#include "daxmfc/Wnd.h"

class DAXMFC_API CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    // dwStyle: ES_LEFT, ES_CENTER, ES_RIGHT, ES_AUTOHSCROLL, ... and the window styles.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Selects nStartChar up to nEndChar; 0, -1 selects everything.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE) {
        SendMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
    }
    void LimitText(int nChars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
};
