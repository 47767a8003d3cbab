/*
 * Collects the ODBC driver's diagnostics into an exception at the moment a call fails.
 * AfxThrowDBException builds the texts before it throws, because the next call on the same handle
 * would discard the records.
 */
#include <afxdb.h>

#include "ErrorText.h"

IMPLEMENT_DYNAMIC(CDBException, CException)

void CDBException::BuildErrorString(CDatabase* pdb, HSTMT hstmt) {
    // The most specific handle is asked: the statement, without one the connection, and without
    // that the environment.
    SQLSMALLINT type = SQL_HANDLE_STMT;
    SQLHANDLE handle = hstmt;
    if (handle == SQL_NULL_HSTMT) {
        type = SQL_HANDLE_DBC;
        handle = pdb ? pdb->m_hdbc : SQL_NULL_HDBC;
    }
    if (handle == SQL_NULL_HANDLE) {
        type = SQL_HANDLE_ENV;
        handle = AfxGetHENV();
    }
    m_strError.Empty();
    m_strStateNativeOrigin.Empty();
    if (handle != SQL_NULL_HANDLE) {
        // Diagnostic records count from 1, and one failure may leave several. The first
        // unsuccessful fetch, normally for want of more records, ends the loop.
        for (SQLSMALLINT record = 1;; ++record) {
            SQLWCHAR state[6] = {};
            SQLINTEGER native = 0;
            SQLWCHAR message[SQL_MAX_MESSAGE_LENGTH] = {};
            SQLSMALLINT length = 0;
            SQLRETURN rc = SQLGetDiagRecW(type, handle, record, state, &native, message,
                                          SQL_MAX_MESSAGE_LENGTH, &length);
            if (!SQL_SUCCEEDED(rc)) break;
            m_strError += reinterpret_cast<const wchar_t*>(message);
            m_strError += L"\n";
            CString line;
            line.Format(L"State:%s,Native:%ld\n", reinterpret_cast<const wchar_t*>(state),
                        static_cast<long>(native));
            m_strStateNativeOrigin += line;
        }
    }
    // With no handle or no records the return code still gives the user some text.
    if (m_strError.IsEmpty()) m_strError.Format(L"The ODBC call failed with code %d.\n", m_nRetCode);
}

BOOL CDBException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    return daxmfc::CopyMessage(m_strError, lpszError, nMaxError);
}

void AFXAPI AfxThrowDBException(RETCODE nRetCode, CDatabase* pdb, HSTMT hstmt) {
    auto* e = new CDBException(nRetCode);
    e->BuildErrorString(pdb, hstmt);
    throw e;
}
