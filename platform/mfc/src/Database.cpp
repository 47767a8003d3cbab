#include <afxdb.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <string>

IMPLEMENT_DYNAMIC(CDatabase, CObject)

namespace {

// One environment for every connection of the process, counted by its connections.
std::mutex g_envLock;
HENV g_env = SQL_NULL_HENV;
int g_envUsers = 0;

HENV TakeEnvironment() {
    std::lock_guard lock(g_envLock);
    if (g_env == SQL_NULL_HENV) {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &g_env))) {
            g_env = SQL_NULL_HENV;
            return SQL_NULL_HENV;
        }
        // Version 2 codes: callers tell dates (9) and timestamps (11) by them.
        SQLSetEnvAttr(g_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC2), 0);
    }
    ++g_envUsers;
    return g_env;
}

void ReleaseEnvironment() {
    std::lock_guard lock(g_envLock);
    if (--g_envUsers == 0) {
        SQLFreeHandle(SQL_HANDLE_ENV, g_env);
        g_env = SQL_NULL_HENV;
    }
}

}  // namespace

HENV AFXAPI AfxGetHENV() {
    std::lock_guard lock(g_envLock);
    return g_env;
}

CDatabase::~CDatabase() {
    for (CRecordset* recordset : m_recordsets) recordset->Free();
    m_recordsets.clear();
    Free();
}

BOOL CDatabase::OpenEx(LPCTSTR lpszConnectString, DWORD dwOptions) {
    if (IsOpen()) return TRUE;
    if (dwOptions & (openExclusive | useCursorLib | forceOdbcDialog)) AfxThrowNotSupportedException();
    HENV env = TakeEnvironment();
    if (env == SQL_NULL_HENV) AfxThrowDBException(SQL_ERROR, nullptr, SQL_NULL_HSTMT);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &m_hdbc))) {
        m_hdbc = SQL_NULL_HDBC;
        CDBException* e = new CDBException(SQL_ERROR);
        e->BuildErrorString(nullptr, SQL_NULL_HSTMT);
        ReleaseEnvironment();
        throw e;
    }
    SQLSetConnectAttrW(m_hdbc, SQL_ATTR_LOGIN_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(SQLULEN{m_dwLoginTimeout}), 0);
    if (dwOptions & openReadOnly)
        SQLSetConnectAttrW(m_hdbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);

    std::wstring in(lpszConnectString ? lpszConnectString : L"");
    SQLWCHAR out[1024] = {};
    SQLSMALLINT outLength = 0;
    SQLRETURN rc =
        SQLDriverConnectW(m_hdbc, nullptr, reinterpret_cast<SQLWCHAR*>(in.data()), SQL_NTS, out,
                          static_cast<SQLSMALLINT>(std::size(out)), &outLength, SQL_DRIVER_NOPROMPT);
    if (rc == SQL_NO_DATA) {
        Free();
        return FALSE;
    }
    if (!SQL_SUCCEEDED(rc)) {
        CDBException* e = new CDBException(rc);
        e->BuildErrorString(this, SQL_NULL_HSTMT);
        Free();
        throw e;
    }
    m_strConnect = reinterpret_cast<const wchar_t*>(out);
    return TRUE;
}

void CDatabase::Close() {
    for (CRecordset* recordset : m_recordsets) recordset->Free();
    m_recordsets.clear();
    if (!IsOpen()) return;
    SQLRETURN rc = SQLDisconnect(m_hdbc);
    CDBException* e = nullptr;
    if (!SQL_SUCCEEDED(rc)) {
        e = new CDBException(rc);
        e->BuildErrorString(this, SQL_NULL_HSTMT);
    }
    FreeHandle();
    if (e) throw e;
}

// Disconnects quietly and frees the connection handle, whatever state it is in.
void CDatabase::Free() {
    if (!IsOpen()) return;
    SQLDisconnect(m_hdbc);
    FreeHandle();
}

void CDatabase::FreeHandle() {
    SQLFreeHandle(SQL_HANDLE_DBC, m_hdbc);
    m_hdbc = SQL_NULL_HDBC;
    m_strConnect.Empty();
    ReleaseEnvironment();
}

void CDatabase::ExecuteSQL(LPCTSTR lpszSQL) {
    CRecordset statement(this);
    statement.Open(CRecordset::forwardOnly, lpszSQL, CRecordset::executeDirect);
}

void CDatabase::Attach(CRecordset* recordset) { m_recordsets.push_back(recordset); }

void CDatabase::Detach(CRecordset* recordset) { std::erase(m_recordsets, recordset); }
