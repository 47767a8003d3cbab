// MFC's exceptions: thrown by pointer, deleted by the catcher.
//
//   try { file.Write(data, size); }
//   catch (CFileException* e) { e->ReportError(); e->Delete(); }
//
// Delete frees an exception made with new and leaves alone one that is preallocated (the
// memory exception, which must not need memory to be thrown). Any thread may throw and catch.
// An exception must never leave a window procedure or another callback from the system: in a
// 32-bit process that ends the process, whatever catch surrounds the call that sent the message.
#pragma once

#include "afxmfcapi.h"
#include "afxstr.h"
#include "daxmfc/Object.h"

class DAXMFC_API CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    explicit CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}
    ~CException() override = default;

    // Frees the exception if it was made with new; safe on every caught exception.
    void Delete();
    // Copies the description into the buffer (cut to fit, always terminated). FALSE when the
    // exception has none.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const;
    // Shows the description (or a general text) in a message box; returns the button pressed.
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

protected:
    BOOL m_bAutoDelete = TRUE;
};

// An exception whose whole description is one fixed text.
class DAXMFC_API CSimpleException : public CException {
    DECLARE_DYNAMIC(CSimpleException)
public:
    CSimpleException() = default;
    explicit CSimpleException(BOOL bAutoDelete) : CException(bAutoDelete) {}
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

protected:
    virtual LPCTSTR Description() const = 0;
};

class DAXMFC_API CMemoryException : public CSimpleException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException() = default;
    explicit CMemoryException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}

protected:
    LPCTSTR Description() const override;
};

class DAXMFC_API CNotSupportedException : public CSimpleException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException() = default;
    explicit CNotSupportedException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}

protected:
    LPCTSTR Description() const override;
};

class DAXMFC_API CInvalidArgException : public CSimpleException {
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    CInvalidArgException() = default;
    explicit CInvalidArgException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}

protected:
    LPCTSTR Description() const override;
};

// A Windows resource (a window, a device context, a GDI object) could not be had.
class DAXMFC_API CResourceException : public CSimpleException {
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException() = default;
    explicit CResourceException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}

protected:
    LPCTSTR Description() const override;
};

// A failed file operation: what went wrong (m_cause), the system's error code (m_lOsError, -1
// when there is none) and the file concerned.
class DAXMFC_API CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszArchiveName = nullptr)
        : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName) {}

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    // The cause that a Win32 error code stands for; genericException for codes without one.
    static int PASCAL OsErrorToException(LONG lOsError);
    // Throws a new CFileException for a Win32 error code; does nothing for 0.
    static void PASCAL ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

// Each throws a new exception of its kind (the memory one preallocated) and never returns.
[[noreturn]] DAXMFC_API void AFXAPI AfxThrowMemoryException();
[[noreturn]] DAXMFC_API void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] DAXMFC_API void AFXAPI AfxThrowInvalidArgException();
[[noreturn]] DAXMFC_API void AFXAPI AfxThrowResourceException();
[[noreturn]] DAXMFC_API void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1,
                                                          LPCTSTR lpszFileName = nullptr);
