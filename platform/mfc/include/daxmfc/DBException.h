// CDBException: a failed ODBC call, thrown by pointer as MFC's other exceptions are.
//
// m_strError holds the driver's messages, one line each; m_strStateNativeOrigin their states,
// native codes and origins. The texts may contain anything a driver says: show them as values.
#pragma once

#include <sql.h>

#include "afxmfcapi.h"
#include "afxstr.h"
#include "daxmfc/Exception.h"

class CDatabase;

class DAXMFC_API CDBException : public CException {
    DECLARE_DYNAMIC(CDBException)
public:
    explicit CDBException(RETCODE nRetCode = SQL_SUCCESS) : m_nRetCode(nRetCode) {}

    // Collects the diagnostics of the statement, else of the connection, else of the
    // environment, into m_strError and m_strStateNativeOrigin.
    void BuildErrorString(CDatabase* pdb, HSTMT hstmt);
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    RETCODE m_nRetCode;
    CString m_strError;
    CString m_strStateNativeOrigin;
};

// Throws a new CDBException with the diagnostics of the failed call; never returns.
[[noreturn]] DAXMFC_API void AFXAPI AfxThrowDBException(RETCODE nRetCode, CDatabase* pdb, HSTMT hstmt);
