// A connection of the test's own to the data source "DaxTest" (or to the one that a connect text
// names), for filling tables and counting rows through plain ODBC calls, apart from the code
// under test.
#pragma once

#include <windows.h>

#include <sql.h>
#include <sqlext.h>

#include <string>

// Run and Count each take a statement handle of their own on the one connection and free it before
// they return, so no cursor stays open between calls.
class Filler {
public:
    explicit Filler(std::wstring connect = L"DSN=DaxTest") {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env);
        // The version must be set first: ODBC refuses a connection handle on an environment that
        // has none.
        SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc);
        // The text is taken by value because ODBC wants a writable buffer. With prompting off, a
        // text that lacks something the driver needs fails here instead of opening a dialog.
        SQLRETURN rc = SQLDriverConnectW(m_dbc, nullptr, reinterpret_cast<SQLWCHAR*>(connect.data()), SQL_NTS,
                                         nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        m_connected = SQL_SUCCEEDED(rc);
    }
    ~Filler() {
        // A connection handle cannot be freed while connected, nor the environment while a
        // connection handle remains, hence this order.
        SQLDisconnect(m_dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, m_env);
    }
    bool Connected() const { return m_connected; }
    bool Run(std::wstring statement) {
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &stmt);
        SQLRETURN rc = SQLExecDirectW(stmt, reinterpret_cast<SQLWCHAR*>(statement.data()), SQL_NTS);
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        // An UPDATE or DELETE that touches no row returns SQL_NO_DATA, which counts as done.
        return SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA;
    }
    long Count(std::wstring query) {
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &stmt);
        // Stays -1 when the statement fails or gives no row, which keeps a failure apart from a
        // count of 0.
        SQLINTEGER n = -1;
        SQLLEN indicator = 0;
        if (SQL_SUCCEEDED(SQLExecDirectW(stmt, reinterpret_cast<SQLWCHAR*>(query.data()), SQL_NTS)) &&
            SQL_SUCCEEDED(SQLFetch(stmt)))
            SQLGetData(stmt, 1, SQL_C_SLONG, &n, sizeof n, &indicator);
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return n;
    }

    // Whether the driver manager knows a data source of that name.
    static bool DataSourceExists(const wchar_t* name) {
        SQLHENV env = SQL_NULL_HENV;
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLWCHAR source[256], description[256];
        SQLSMALLINT sourceLength = 0, descriptionLength = 0;
        bool found = false;
        // The first call starts the list and later ones move on, until SQL_NO_DATA or an error
        // ends the loop.
        for (SQLUSMALLINT direction = SQL_FETCH_FIRST; SQL_SUCCEEDED(SQLDataSourcesW(
                 env, direction, source, 256, &sourceLength, description, 256, &descriptionLength));
             direction = SQL_FETCH_NEXT)
            found = found || std::wstring(reinterpret_cast<wchar_t*>(source)) == name;
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        return found;
    }

private:
    SQLHENV m_env = SQL_NULL_HENV;
    SQLHDBC m_dbc = SQL_NULL_HDBC;
    bool m_connected = false;
};
