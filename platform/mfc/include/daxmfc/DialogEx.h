// CDialogEx: a dialog that can paint its background, and the static texts and buttons on it,
// in a colour of its own. Use on the thread that runs the user interface.
#pragma once

#include "daxmfc/Dialog.h"
#include "daxmfc/Gdi.h"

class DAXMFC_API CDialogEx : public CDialog {
    DECLARE_DYNAMIC(CDialogEx)
public:
    CDialogEx() = default;
    explicit CDialogEx(UINT nIDTemplate, CWnd* pParent = nullptr) : CDialog(nIDTemplate, pParent) {}
    explicit CDialogEx(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr)
        : CDialog(lpszTemplateName, pParentWnd) {}

    void SetBackgroundColor(COLORREF color, BOOL bRepaint = TRUE);

protected:
    // The background brush for the dialog and its static texts and buttons, once a colour is
    // set; the system's colours otherwise.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    CBrush m_brBkgr;
    DECLARE_MESSAGE_MAP()
};
