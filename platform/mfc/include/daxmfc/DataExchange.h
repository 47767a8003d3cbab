// Dialog data exchange: DoDataExchange names, control by control, the member that holds each
// control's value, through the DDX_ routines; UpdateData runs it one way or the other.
//
//   void CPenDlg::DoDataExchange(CDataExchange* pDX) {
//       DDX_Text(pDX, IDC_NAME, m_name);
//       DDX_Text(pDX, IDC_SPEED, m_speed);     // a text that is no number fails the exchange
//       DDX_Check(pDX, IDC_ENABLED, m_enabled);
//   }
//
// A routine that cannot take a control's value tells the user, gives the control the focus and
// calls Fail, which throws a CUserException that UpdateData catches. Use on the thread that owns
// the dialog.
#pragma once

#include "afxstr.h"
#include "daxmfc/Exception.h"
#include "daxmfc/Wnd.h"

// Thrown to stop an operation the user has already been told about.
class DAXMFC_API CUserException : public CSimpleException {
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException() = default;

protected:
    LPCTSTR Description() const override;
};

[[noreturn]] DAXMFC_API void AFXAPI AfxThrowUserException();

class DAXMFC_API CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;  // TRUE: from the controls into the members
    CWnd* m_pDlgWnd;          // the dialog, not owned

    // The control's window; it becomes the one that Fail gives the focus to. Fails when the
    // dialog has no such control.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC) { return PrepareCtrl(nIDC); }
    // Gives the last prepared control the focus (and selects an edit's text), then throws.
    [[noreturn]] void Fail();

private:
    HWND m_hWndLastControl = nullptr;
};

DAXMFC_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
DAXMFC_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
DAXMFC_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// 0 unchecked, 1 checked, 2 indeterminate.
DAXMFC_API void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// Subclasses the control into rControl the first time; afterwards does nothing.
DAXMFC_API void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
