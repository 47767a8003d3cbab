#include <afx.h>
#include <afxwin.h>

#include <iterator>

#include "ErrorText.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)

BOOL daxmfc::CopyMessage(LPCWSTR text, LPWSTR out, UINT nMax) {
    if (!out || nMax == 0) return FALSE;
    lstrcpynW(out, text, static_cast<int>((std::min)(nMax, 0x7FFFFFFFu)));
    return TRUE;
}

BOOL daxmfc::CopyCauseMessage(std::span<const LPCWSTR> texts, int cause, int fallback, LPCWSTR fileName,
                              LPCWSTR unnamed, LPWSTR out, UINT nMax) {
    CString text(texts[cause >= 0 && cause < static_cast<int>(texts.size()) ? cause : fallback]);
    text.Replace(L"%1", fileName && *fileName ? fileName : unnamed);
    if (!text.IsEmpty()) text.SetAt(0, static_cast<wchar_t>(towupper(text[0])));
    return CopyMessage(text, out, nMax);
}

void CException::Delete() {
    if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    if (lpszError && nMaxError > 0) *lpszError = L'\0';
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) {
    wchar_t text[512];
    if (GetErrorMessage(text, static_cast<UINT>(std::size(text)))) return AfxMessageBox(text, nType);
    if (nMessageID != 0) {
        HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(nMessageID / 16 + 1), RT_STRING);
        if (LoadStringW(module, nMessageID, text, static_cast<int>(std::size(text))) > 0)
            return AfxMessageBox(text, nType);
    }
    return AfxMessageBox(L"No description of the error is available.", nType);
}

BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    return daxmfc::CopyMessage(Description(), lpszError, nMaxError);
}

LPCTSTR CMemoryException::Description() const { return L"Out of memory."; }
LPCTSTR CNotSupportedException::Description() const { return L"The operation is not supported."; }
LPCTSTR CInvalidArgException::Description() const { return L"An argument was not valid."; }
LPCTSTR CResourceException::Description() const { return L"A Windows resource could not be created."; }

// Thrown when memory has run out, so it must not need any: one object, never deleted.
void AFXAPI AfxThrowMemoryException() {
    static CMemoryException preallocated(FALSE);
    throw &preallocated;
}

void AFXAPI AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AFXAPI AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AFXAPI AfxThrowResourceException() { throw new CResourceException; }
