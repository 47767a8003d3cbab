/*
 * Moves values between a dialog's controls and its variables, in the direction given by
 * m_bSaveAndValidate. UpdateData runs DoDataExchange, whose DDX calls each find their control
 * through the exchange object. Input that does not parse is reported to the user, and Fail then
 * throws a CUserException, which skips the remaining fields and makes UpdateData return FALSE.
 */
#include <afxwin.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <climits>
#include <cwchar>

IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

LPCTSTR CUserException::Description() const { return L"The operation was stopped."; }

void AFXAPI AfxThrowUserException() { throw new CUserException; }

namespace {

CString ControlText(HWND control) {
    CString text;
    int length = GetWindowTextLengthW(control);
    // One more character than the length leaves room for the terminator. The reported length may
    // exceed the real text, so ReleaseBuffer measures the string again.
    GetWindowTextW(control, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    return text.Trim();
}

// The whole text must be the number: "12abc" is no integer, and neither is one beyond int.
bool ParseInt(const CString& text, int& value) {
    // Needed because wcstol reads nothing from an empty text yet stops at its terminator, which
    // would pass below as a valid 0.
    if (text.IsEmpty()) return false;
    wchar_t* end = nullptr;
    // The conversion sets errno only on overflow and never clears it, so an old ERANGE would
    // reject a good number. "3000000000" does not fit the 32-bit long of Windows and is refused
    // through ERANGE.
    errno = 0;
    long parsed = wcstol(text, &end, 10);
    if (*end != L'\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

// "nan" and "inf" read as numbers too, but no field can hold them: a caller's clamp lets a NaN
// through, and an infinity is refused when written out in digits.
bool ParseDouble(const CString& text, double& value) {
    if (text.IsEmpty()) return false;
    wchar_t* end = nullptr;
    errno = 0;
    double parsed = wcstod(text, &end);
    if (*end != L'\0' || errno == ERANGE || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    // Fields exchanged before a failing one keep their new values; nothing is rolled back.
    // Exceptions other than CUserException pass on to the caller.
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (CUserException* e) {
        e->Delete();  // the user has been told already
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND control = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    if (!control) AfxThrowNotSupportedException();
    // Remembered so that Fail can return the user to the control being checked.
    m_hWndLastControl = control;
    return control;
}

void CDataExchange::Fail() {
    // Only when saving is there input to correct: the control gets the focus with its whole text
    // selected, ready to be typed over.
    if (m_bSaveAndValidate && m_hWndLastControl) {
        ::SetFocus(m_hWndLastControl);
        ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowTextW(control, value);
        return;
    }
    int length = GetWindowTextLengthW(control);
    GetWindowTextW(control, value.GetBuffer(length + 1), length + 1);
    value.ReleaseBuffer();
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        CString text;
        text.Format(L"%d", value);
        ::SetWindowTextW(control, text);
    } else if (!ParseInt(ControlText(control), value)) {
        // The message must come before Fail, which throws and does not return. The variable keeps
        // its old value, as ParseInt assigns only on success.
        AfxMessageBox(L"Please enter an integer.", MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        CString text;
        // DBL_DIG is 15 digits, so 0.1 shows as "0.1"; 17 digits would show 0.10000000000000001.
        text.Format(L"%.*g", DBL_DIG, value);
        ::SetWindowTextW(control, text);
    } else if (!ParseDouble(ControlText(control), value)) {
        AfxMessageBox(L"Please enter a number.", MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageW(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // The exchange runs many times in both directions, but a control is subclassed only on the
    // first, while it has no window yet.
    if (rControl.m_hWnd) return;
    if (!rControl.SubclassWindow(pDX->PrepareCtrl(nIDC))) AfxThrowNotSupportedException();
}
