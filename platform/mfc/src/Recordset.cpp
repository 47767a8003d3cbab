/*
 * Runs an SQL statement through ODBC and reads its rows forwards, one at a time. Open allocates
 * the statement, registers with the database, executes and fetches the first row; MoveNext fetches
 * the next, and the field functions read from the row last fetched. m_hstmt, m_nResultCols and
 * m_bEOF describe the current result and are reset together by Free. ODBC failures become
 * exceptions, mostly through Check, which needs the statement still allocated.
 */
#include <afxdb.h>

#include <string>

IMPLEMENT_DYNAMIC(CRecordset, CObject)

CRecordset::~CRecordset() {
    // The database drops its pointer to this object before the handle and the object go.
    if (IsOpen() && m_pDatabase) m_pDatabase->Detach(this);
    Free();
}

BOOL CRecordset::Open(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions) {
    if (nOpenType != forwardOnly && nOpenType != AFX_DB_USE_DEFAULT_TYPE) AfxThrowNotSupportedException();
    if (dwOptions & ~(readOnly | executeDirect)) AfxThrowNotSupportedException();
    if (!m_pDatabase || !m_pDatabase->IsOpen())
        AfxThrowDBException(SQL_INVALID_HANDLE, m_pDatabase, SQL_NULL_HSTMT);
    // An open recordset can be opened again; its former result is dropped once the arguments have
    // passed.
    Close();
    m_strSQL = lpszSQL ? lpszSQL : L"";

    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_pDatabase->m_hdbc, &m_hstmt))) {
        m_hstmt = SQL_NULL_HSTMT;
        AfxThrowDBException(SQL_ERROR, m_pDatabase, SQL_NULL_HSTMT);
    }
    // Registered before anything runs, so that the Close in the handler below has an entry to
    // remove.
    m_pDatabase->Attach(this);
    // Drivers that know no time-out or read-only cursor are still of use: these may fail.
    SQLSetStmtAttrW(m_hstmt, SQL_ATTR_QUERY_TIMEOUT,
                    reinterpret_cast<SQLPOINTER>(SQLULEN{m_pDatabase->GetQueryTimeout()}), 0);
    if (dwOptions & readOnly)
        SQLSetStmtAttrW(m_hstmt, SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);

    try {
        // ODBC asks for a pointer to writable text, so it gets a copy and not the string's own
        // buffer.
        std::wstring sql(m_strSQL.GetString());
        Check(SQLExecDirectW(m_hstmt, reinterpret_cast<SQLWCHAR*>(sql.data()), SQL_NTS));
        SQLSMALLINT columns = 0;
        Check(SQLNumResultCols(m_hstmt, &columns));
        m_nResultCols = columns;
        // End of data is assumed until a row is found. A statement without columns, such as an
        // INSERT, stays so, as it has no rows to fetch.
        m_bEOF = TRUE;
        if (m_nResultCols > 0) Fetch();
    } catch (CException*) {
        // The exception has taken the statement's diagnostics; a failed open leaves nothing open.
        Close();
        throw;
    }
    return TRUE;
}

void CRecordset::Close() {
    if (!IsOpen()) return;
    if (m_pDatabase) m_pDatabase->Detach(this);
    Free();
}

// Frees the statement handle; the database forgets this result set itself.
void CRecordset::Free() {
    if (m_hstmt != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
    m_hstmt = SQL_NULL_HSTMT;
    m_nResultCols = 0;
    m_bEOF = TRUE;
}

void CRecordset::MoveNext() {
    // Moving on from the end is an error, so a loop has to test for the end before each call.
    if (!IsOpen() || m_bEOF) AfxThrowDBException(SQL_NO_DATA, m_pDatabase, m_hstmt);
    Fetch();
}

void CRecordset::Fetch() {
    SQLRETURN rc = SQLFetch(m_hstmt);
    // Running out of rows is the normal end and must not reach Check, which would throw for it.
    m_bEOF = rc == SQL_NO_DATA;
    if (!m_bEOF) Check(rc);
}

void CRecordset::Check(RETCODE code) {
    // Success with a warning also passes.
    if (!SQL_SUCCEEDED(code)) AfxThrowDBException(code, m_pDatabase, m_hstmt);
}

void CRecordset::GetODBCFieldInfo(short nIndex, CODBCFieldInfo& fieldinfo) {
    if (nIndex < 0 || nIndex >= m_nResultCols) AfxThrowInvalidArgException();
    SQLWCHAR name[256] = {};
    SQLSMALLINT nameLength = 0;
    // Fields count from 0 here and columns from 1 in ODBC, so field 0 is column 1. A name longer
    // than 255 characters is cut.
    Check(SQLDescribeColW(m_hstmt, static_cast<SQLUSMALLINT>(nIndex + 1), name, 256, &nameLength,
                          &fieldinfo.m_nSQLType, &fieldinfo.m_nPrecision, &fieldinfo.m_nScale,
                          &fieldinfo.m_nNullability));
    fieldinfo.m_strName = reinterpret_cast<const wchar_t*>(name);
}

void CRecordset::GetFieldValue(short nIndex, CDBVariant& varValue, short nFieldType) {
    if (nIndex < 0 || nIndex >= m_nResultCols) AfxThrowInvalidArgException();
    if (nFieldType != SQL_C_SLONG && nFieldType != SQL_C_TIMESTAMP) AfxThrowNotSupportedException();
    if (m_bEOF) AfxThrowDBException(SQL_NO_DATA, m_pDatabase, m_hstmt);
    // Cleared before reading, so that a NULL column, which returns early, leaves no old value
    // behind.
    varValue.Clear();
    const auto column = static_cast<SQLUSMALLINT>(nIndex + 1);
    SQLLEN indicator = 0;
    if (nFieldType == SQL_C_SLONG) {
        SQLINTEGER value = 0;
        Check(SQLGetData(m_hstmt, column, SQL_C_SLONG, &value, sizeof value, &indicator));
        if (indicator == SQL_NULL_DATA) return;
        varValue.m_lVal = value;
        varValue.m_dwType = DBVT_LONG;
        return;
    }
    TIMESTAMP_STRUCT value{};
    Check(SQLGetData(m_hstmt, column, SQL_C_TIMESTAMP, &value, sizeof value, &indicator));
    if (indicator == SQL_NULL_DATA) return;
    // The variant refers to a date by pointer, so the local value needs a copy on the heap.
    varValue.m_pdate = new TIMESTAMP_STRUCT(value);
    varValue.m_dwType = DBVT_DATE;
}

void CRecordset::GetFieldValue(short nIndex, CString& strValue) {
    if (nIndex < 0 || nIndex >= m_nResultCols) AfxThrowInvalidArgException();
    if (m_bEOF) AfxThrowDBException(SQL_NO_DATA, m_pDatabase, m_hstmt);
    // A NULL column and an empty text therefore both give an empty string.
    strValue.Empty();
    const auto column = static_cast<SQLUSMALLINT>(nIndex + 1);
    // Long texts come in pieces: each call returns the next one, cut to the buffer.
    for (;;) {
        SQLWCHAR piece[512];
        SQLLEN indicator = 0;
        // The size is in bytes: 1024 hold 511 characters and the terminator. A text of 1200
        // characters comes as 511, 511 and 178; the cut pieces return SQL_SUCCESS_WITH_INFO and
        // the last SQL_SUCCESS, which ends the loop.
        SQLRETURN rc = SQLGetData(m_hstmt, column, SQL_C_WCHAR, piece, sizeof piece, &indicator);
        // Tested before Check, which would throw for SQL_NO_DATA. For a NULL column the buffer is
        // not filled and must not be appended.
        if (rc == SQL_NO_DATA || indicator == SQL_NULL_DATA) return;
        Check(rc);
        strValue += reinterpret_cast<const wchar_t*>(piece);
        if (rc == SQL_SUCCESS) return;
    }
}
