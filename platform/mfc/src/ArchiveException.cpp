/*
 * Turns an archive failure's cause code into a readable text and throws the exception that carries
 * it. The code picks an entry of kCauseTexts, so the order of the table must follow the codes.
 */
#include <afx.h>

#include "ErrorText.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

// One text per cause, in the order of the cause codes; %1 stands for the file's name.
constexpr LPCWSTR kCauseTexts[] = {
    L"No error occurred with %1.",
    L"An unknown error occurred while archiving %1.",
    L"An attempt was made to write to %1 while reading it.",
    L"%1 ended before its content did.",
    L"An attempt was made to read from %1 while writing it.",
    L"%1 refers to an object or class that it does not hold.",
    L"%1 holds an object of an unknown or unexpected class.",
    L"%1 holds an object of a version that this program cannot read.",
    L"The archive buffer of %1 is full.",
};

}  // namespace

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    // The help context is optional and is set to 0, as no help topic goes with these messages.
    if (pnHelpContext) *pnHelpContext = 0;
    return daxmfc::CopyCauseMessage(kCauseTexts, m_cause, genericException, m_strFileName, L"the archive",
                                    lpszError, nMaxError);
}

void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) {
    // Thrown as a pointer to a heap object: whoever catches it and does not pass it on must call
    // Delete.
    throw new CArchiveException(cause, lpszArchiveName);
}
