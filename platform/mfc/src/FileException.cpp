#include <afx.h>

#include "ErrorText.h"

IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

struct OsErrorCause {
    LONG osError;
    int cause;
};

constexpr OsErrorCause kOsErrorCauses[] = {
    {NO_ERROR, CFileException::none},
    {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
    {ERROR_PATH_NOT_FOUND, CFileException::badPath},
    {ERROR_INVALID_DRIVE, CFileException::badPath},
    {ERROR_BAD_NETPATH, CFileException::badPath},
    {ERROR_BAD_PATHNAME, CFileException::badPath},
    {ERROR_INVALID_NAME, CFileException::badPath},
    {ERROR_FILENAME_EXCED_RANGE, CFileException::badPath},
    {ERROR_DIRECTORY, CFileException::badPath},
    {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
    {ERROR_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_WRITE_PROTECT, CFileException::accessDenied},
    {ERROR_NETWORK_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_FILE_EXISTS, CFileException::accessDenied},
    {ERROR_ALREADY_EXISTS, CFileException::accessDenied},
    {ERROR_CANNOT_MAKE, CFileException::directoryFull},
    {ERROR_INVALID_HANDLE, CFileException::invalidFile},
    {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
    {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
    {ERROR_SEEK, CFileException::badSeek},
    {ERROR_SEEK_ON_DEVICE, CFileException::badSeek},
    {ERROR_CRC, CFileException::hardIO},
    {ERROR_READ_FAULT, CFileException::hardIO},
    {ERROR_WRITE_FAULT, CFileException::hardIO},
    {ERROR_GEN_FAILURE, CFileException::hardIO},
    {ERROR_NOT_READY, CFileException::hardIO},
    {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
    {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
    {ERROR_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_EOF, CFileException::endOfFile},
};

// One text per cause, in the order of the cause codes; %1 stands for the file's name.
constexpr LPCWSTR kCauseTexts[] = {
    L"No error occurred with %1.",
    L"An unknown error occurred with %1.",
    L"%1 was not found.",
    L"The path of %1 is not valid.",
    L"%1 could not be opened: too many files are open.",
    L"Access to %1 was denied.",
    L"The handle of %1 is not valid.",
    L"%1 could not be removed: it is the current folder.",
    L"%1 could not be created: the folder is full.",
    L"A seek in %1 failed.",
    L"A hardware error occurred with %1.",
    L"Another process is using %1.",
    L"A locked region of %1 was in the way.",
    L"The disk is full while writing %1.",
    L"An attempt was made to read past the end of %1.",
};

}  // namespace

int PASCAL CFileException::OsErrorToException(LONG lOsError) {
    for (const OsErrorCause& e : kOsErrorCauses)
        if (e.osError == lOsError) return e.cause;
    return genericException;
}

void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName) {
    if (lOsError != 0) AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    return daxmfc::CopyCauseMessage(kCauseTexts, m_cause, genericException, m_strFileName, L"an unnamed file",
                                    lpszError, nMaxError);
}

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
    throw new CFileException(cause, lOsError, lpszFileName);
}
