/*
 * Carries COM and Automation failures as exceptions. COleException holds a status code and looks
 * up its text when asked, while COleDispatchException holds the description it was built with.
 * Both deliver their text through CopyMessage.
 */
#include <afxdisp.h>

#include "ErrorText.h"

IMPLEMENT_DYNAMIC(COleException, CException)
IMPLEMENT_DYNAMIC(COleDispatchException, CException)

// The system's text for the SCODE, or its number when the system has none.
BOOL COleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    wchar_t* text = nullptr;
    // The system allocates the text, so the argument is really the pointer's address, and
    // LocalFree must follow. Placeholders such as %1 stay as they are, since there are no values
    // for them.
    DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(m_sc), 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    CString message;
    if (length > 0) {
        message = text;
        // System messages end in a line break.
        message.TrimRight();
    } else {
        message.Format(L"OLE error 0x%08lX.", static_cast<unsigned long>(m_sc));
    }
    if (text) LocalFree(text);
    return daxmfc::CopyMessage(message, lpszError, nMaxError);
}

COleDispatchException::COleDispatchException(LPCTSTR lpszDescription, UINT nHelpID, WORD wCode)
    : m_wCode(wCode), m_strDescription(lpszDescription), m_dwHelpContext(nHelpID) {}

BOOL COleDispatchException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = m_dwHelpContext;
    // With no description the caller gets an empty string, if there is room for one, and FALSE.
    if (m_strDescription.IsEmpty()) {
        if (lpszError && nMaxError > 0) *lpszError = L'\0';
        return FALSE;
    }
    return daxmfc::CopyMessage(m_strDescription, lpszError, nMaxError);
}

void AFXAPI AfxThrowOleException(SCODE sc) {
    auto* e = new COleException;
    e->m_sc = sc;
    throw e;
}

BOOL AFXAPI AfxOleInit() {
    HRESULT hr = OleInitialize(nullptr);
    // RPC_E_CHANGED_MODE means that COM already runs on this thread in another mode, and is
    // accepted.
    return SUCCEEDED(hr) || hr == RPC_E_CHANGED_MODE;
}
