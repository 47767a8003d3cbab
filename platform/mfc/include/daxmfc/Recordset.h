// CRecordset: the rows of one query on a CDatabase, read forward.
//
// The object owns its statement handle and closes it on destruction; its database must outlive
// it (or close it first). Open reads the first row, so IsEOF tells at once whether there is one.
// Columns are numbered from 0 and, forward-only, are fetched in increasing order within a row.
// Failures throw CDBException*; an open type or option that is not supported throws
// CNotSupportedException*. One thread at a time per object.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include "afxmfcapi.h"
#include "afxstr.h"
#include "daxmfc/DBVariant.h"
#include "daxmfc/Object.h"

class CDatabase;

// The description of one result column.
struct DAXMFC_API CODBCFieldInfo {
    CString m_strName;
    SWORD m_nSQLType = 0;
    SQLULEN m_nPrecision = 0;
    SWORD m_nScale = 0;
    SWORD m_nNullability = 0;
};

#define AFX_DB_USE_DEFAULT_TYPE (0xFFFFFFFF)

class DAXMFC_API CRecordset : public CObject {
    DECLARE_DYNAMIC(CRecordset)
public:
    enum OpenType : UINT { dynaset, snapshot, forwardOnly, dynamic };
    enum OpenOptions : DWORD { none = 0x0000, readOnly = 0x0004, executeDirect = 0x2000 };
    // The field type that lets the column's own SQL type choose: not supported here.
    static constexpr short DEFAULT_FIELD_TYPE = 0;

    explicit CRecordset(CDatabase* pDatabase = nullptr) : m_pDatabase(pDatabase) {}
    ~CRecordset() override;
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;

    // Runs the statement lpszSQL and reads its first row. Only forwardOnly (or the default
    // type, which is forwardOnly here) with none, readOnly or executeDirect. An open result set
    // is closed first.
    virtual BOOL Open(UINT nOpenType = AFX_DB_USE_DEFAULT_TYPE, LPCTSTR lpszSQL = nullptr,
                      DWORD dwOptions = none);
    virtual void Close();
    BOOL IsOpen() const { return m_hstmt != SQL_NULL_HSTMT; }
    BOOL IsEOF() const { return m_bEOF; }
    // Reads the next row; past the last one IsEOF becomes TRUE. Throws when already there.
    void MoveNext();

    short GetODBCFieldCount() const { return m_nResultCols; }
    void GetODBCFieldInfo(short nIndex, CODBCFieldInfo& fieldinfo);
    // Fetches a column of the current row as SQL_C_SLONG or SQL_C_TIMESTAMP; a NULL column
    // gives DBVT_NULL.
    void GetFieldValue(short nIndex, CDBVariant& varValue, short nFieldType = DEFAULT_FIELD_TYPE);
    // Fetches a column of the current row as text, however long; NULL gives an empty text.
    void GetFieldValue(short nIndex, CString& strValue);

    HSTMT m_hstmt = SQL_NULL_HSTMT;
    CDatabase* m_pDatabase;
    CString m_strSQL;

private:
    friend class CDatabase;
    void Fetch();
    void Check(RETCODE code);
    void Free();

    short m_nResultCols = 0;
    BOOL m_bEOF = TRUE;
};
