// CDBAbstract: one connection to an ODBC data source, opened with retries, that runs a query
// and keeps each row as one string, or executes a statement.
//
// Rows are the texts of their columns joined without separator: integers in decimal, dates as
// "yyyy-mm-dd " (with the space), times and timestamps as "yyyy-mm-dd hh:mm:ss" (the hour padded
// with a space); other values as text without line feeds. A NULL, or a date out of range, is an
// empty text.
//
// The object owns its connection. Copies share it: whichever copy closes it closes it for all,
// and the last one to let go frees it, so no handle is closed twice and a connection that a
// failed query left open is freed with the object. The password is taken in the clear and
// never logged or shown; neither is the connect text that holds it.
// Threads: one at a time per object (and its copies).
// Failure: results (0, or -1 for ExecuteSQL), with the database's error text in a message box
// for the last connection attempt, a query that cannot be opened and a failed statement. A row
// that cannot be read throws the database layer's CDBException*. When the connection objects
// cannot be allocated the process shows "new operator error" and ends with exit code 1.
#pragma once

#include <afxdb.h>

#include <memory>
#include <vector>

class AFX_EXT_CLASS CDBAbstract {
public:
    CDBAbstract() = default;
    CDBAbstract(const wchar_t* dataSource, const wchar_t* database, const wchar_t* user,
                const wchar_t* password);
    CDBAbstract(const CDBAbstract&) = default;
    CDBAbstract& operator=(const CDBAbstract&) = default;
    virtual ~CDBAbstract();

    // Connects, making `tries` attempts (one when below 2) with `pause` ms (10 when 0 or less)
    // between them, but none before the last. 1 when connected.
    int Open(bool readOnly, int tries, int pause);
    // Runs a query and keeps its rows. 0 for a missing or one-character query, without a
    // connection, or when the query cannot be run.
    int ExportSQLData(const wchar_t* sql);
    void GetRecContext(std::vector<CString>& out);
    // Runs a statement without rows: 0 done, -1 failed (the connection is then closed).
    int ExecuteSQL(const wchar_t* sql);
    // Closes the result set and the connection. 1, or 0 when the database refused.
    int Close();

    CString m_strDataSource;
    CString m_strDatabase;  // kept for the owner; not part of the connect text
    CString m_strUserID;
    CString m_strPassword;
    CString m_strConnect;
    int m_bOpened = 0;
    std::vector<CString> m_vRecords;
    std::shared_ptr<CDatabase> m_pDatabase;
    std::shared_ptr<CRecordset> m_pRecordset;

protected:
    // Removes every "\n".
    void DeleteRet(CString& text);

private:
    CString ColumnText(short column, SWORD sqlType);
};
