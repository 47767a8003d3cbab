// CDatabase: one connection to an ODBC data source.
//
// The object owns its connection handle and closes it on destruction, with every result set
// still open on it. All connections share one environment, which reports its types by the
// version 2 codes (dates 9, times 10, timestamps 11); it is freed with the last connection.
// Failures throw CDBException*, except OpenEx, which gives FALSE when the driver declines
// without an error. One thread at a time per object.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <vector>

#include "afxmfcapi.h"
#include "afxstr.h"
#include "daxmfc/Object.h"

class CRecordset;

class DAXMFC_API CDatabase : public CObject {
    DECLARE_DYNAMIC(CDatabase)
public:
    enum DbOpenOptions : DWORD {
        openExclusive = 0x0001,  // not supported by ODBC: refused
        openReadOnly = 0x0002,
        useCursorLib = 0x0004,  // not supported here: refused
        noOdbcDialog = 0x0008,
        forceOdbcDialog = 0x0010,  // not supported here: refused
    };

    CDatabase() = default;
    ~CDatabase() override;
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Connects with an ODBC connect text ("DSN=...;UID=...;PWD=..."), never showing the
    // driver's dialog. TRUE when connected; an open connection is kept and TRUE returned.
    virtual BOOL OpenEx(LPCTSTR lpszConnectString, DWORD dwOptions = 0);
    // Closes the result sets open on the connection, then the connection itself. A failed
    // disconnect still frees the handle, then throws.
    virtual void Close();
    BOOL IsOpen() const { return m_hdbc != SQL_NULL_HDBC; }
    // Both apply to the next OpenEx (login) and the next statements (query); 0 means none.
    void SetLoginTimeout(DWORD dwSeconds) { m_dwLoginTimeout = dwSeconds; }
    void SetQueryTimeout(DWORD dwSeconds) { m_dwQueryTimeout = dwSeconds; }
    DWORD GetQueryTimeout() const { return m_dwQueryTimeout; }
    // Executes a statement that returns no rows.
    void ExecuteSQL(LPCTSTR lpszSQL);

    HDBC m_hdbc = SQL_NULL_HDBC;

private:
    friend class CRecordset;
    void Attach(CRecordset* recordset);
    void Detach(CRecordset* recordset);
    void Free();
    void FreeHandle();

    DWORD m_dwLoginTimeout = 15;
    DWORD m_dwQueryTimeout = 15;
    CString m_strConnect;
    std::vector<CRecordset*> m_recordsets;
};

// The shared environment handle while any connection holds it, else null.
DAXMFC_API HENV AFXAPI AfxGetHENV();
