#include "vartext/transports/DBAbstract.h"

#include <iterator>
#include <new>

#include <afxwin.h>

#include "common/FailAllocation.h"
#include "common/Lang.h"
#include "vartext/transports/OdbcConnectText.h"

namespace {

constexpr DWORD kTimeoutSeconds = 30;

// The connection objects are the transport's whole purpose: without memory for them, stop.
template <typename Make>
auto OrFail(Make make) {
    try {
        return make();
    } catch (const std::bad_alloc&) {
        FailAllocation(L"new operator error");
    }
}

// Shows a database or memory exception's text, which is the driver's and shown as a value.
void ShowError(CException* e) {
    wchar_t text[512];
    if (!e->GetErrorMessage(text, static_cast<UINT>(std::size(text)))) text[0] = L'\0';
    AfxMessageBox(text, MB_OK);
    e->Delete();
}

bool UsableDate(const CDBVariant& value) {
    return value.m_dwType == DBVT_DATE && value.m_pdate->year >= 1 && value.m_pdate->month <= 12;
}

}  // namespace

CDBAbstract::CDBAbstract(const wchar_t* dataSource, const wchar_t* database, const wchar_t* user,
                         const wchar_t* password)
    : m_strDataSource(dataSource), m_strDatabase(database), m_strUserID(user), m_strPassword(password) {}

CDBAbstract::~CDBAbstract() = default;

int CDBAbstract::Open(bool readOnly, int tries, int pause) {
    m_strConnect = OdbcConnectText(m_strDataSource, m_strUserID, m_strPassword);
    m_pRecordset.reset();
    m_pDatabase = OrFail([] { return std::make_shared<CDatabase>(); });
    const DWORD options = CDatabase::noOdbcDialog | (readOnly ? DWORD{CDatabase::openReadOnly} : 0u);
    auto attempt = [&] {
        m_pDatabase->SetLoginTimeout(kTimeoutSeconds);
        m_pDatabase->SetQueryTimeout(kTimeoutSeconds);
        return m_pDatabase->OpenEx(m_strConnect, options);
    };

    // Early attempts fail quietly; only the last one tells the user why.
    bool connected = false;
    while (tries > 1 && !connected) {
        try {
            connected = attempt();
        } catch (CException* e) {
            e->Delete();
        }
        if (!connected && --tries > 1) Sleep(pause > 0 ? pause : 10);
    }
    if (!connected) {
        try {
            connected = attempt();
        } catch (CDBException* e) {
            ShowError(e);
        } catch (CException* e) {
            e->Delete();
        }
    }
    if (!connected) {
        m_pDatabase.reset();
        return 0;
    }
    m_pRecordset = OrFail([db = m_pDatabase] {
        // The result set refers to its database, so it keeps it alive.
        return std::shared_ptr<CRecordset>(new CRecordset(db.get()), [db](CRecordset* r) { delete r; });
    });
    m_bOpened = 1;
    return 1;
}

int CDBAbstract::ExportSQLData(const wchar_t* sql) {
    if (!sql || !sql[0] || !sql[1]) return 0;
    m_vRecords.clear();
    if (!m_pRecordset) return 0;
    try {
        if (m_pRecordset->IsOpen()) m_pRecordset->Close();
        m_pRecordset->Open(CRecordset::forwardOnly, sql, CRecordset::readOnly);
    } catch (CDBException* e) {
        ShowError(e);
        return 0;
    } catch (CMemoryException* e) {
        ShowError(e);
        return 0;
    }

    std::vector<SWORD> types(static_cast<size_t>(m_pRecordset->GetODBCFieldCount()));
    for (size_t i = 0; i < types.size(); ++i) {
        CODBCFieldInfo info;
        m_pRecordset->GetODBCFieldInfo(static_cast<short>(i), info);
        types[i] = info.m_nSQLType;
    }
    while (!m_pRecordset->IsEOF()) {
        CString row;
        for (size_t i = 0; i < types.size(); ++i) row += ColumnText(static_cast<short>(i), types[i]);
        m_vRecords.push_back(row);
        m_pRecordset->MoveNext();
    }
    return 1;
}

// Type codes are those of a version 2 environment.
CString CDBAbstract::ColumnText(short column, SWORD sqlType) {
    CString text;
    CDBVariant value;
    switch (sqlType) {
        case SQL_INTEGER:
            m_pRecordset->GetFieldValue(column, value, SQL_C_SLONG);
            if (value.m_dwType == DBVT_LONG) text.Format(L"%ld", value.m_lVal);
            break;
        case SQL_DATE:
            m_pRecordset->GetFieldValue(column, value, SQL_C_TIMESTAMP);
            if (UsableDate(value))
                text.Format(L"%4d-%.2d-%.2d ", value.m_pdate->year, value.m_pdate->month, value.m_pdate->day);
            break;
        case SQL_TIME:
        case SQL_TIMESTAMP:
            m_pRecordset->GetFieldValue(column, value, SQL_C_TIMESTAMP);
            if (UsableDate(value)) {
                const TIMESTAMP_STRUCT& t = *value.m_pdate;
                text.Format(L"%4d-%.2d-%.2d %2d:%.2d:%.2d", t.year, t.month, t.day, t.hour, t.minute,
                            t.second);
            }
            break;
        default:
            m_pRecordset->GetFieldValue(column, text);
            DeleteRet(text);
            break;
    }
    return text;
}

void CDBAbstract::GetRecContext(std::vector<CString>& out) { out = m_vRecords; }

int CDBAbstract::ExecuteSQL(const wchar_t* sql) {
    if (!m_pDatabase || !m_pDatabase->IsOpen()) return -1;
    try {
        m_pDatabase->ExecuteSQL(sql);
        return 0;
    } catch (CDBException* e) {
        ShowError(e);
    }
    Close();
    return -1;
}

int CDBAbstract::Close() {
    try {
        if (m_pRecordset && m_pRecordset->IsOpen()) m_pRecordset->Close();
        if (m_pDatabase && m_pDatabase->IsOpen()) m_pDatabase->Close();
    } catch (CDBException* e) {
        // A failed close is not shown: the owner is done with the connection either way.
        wchar_t* text = new (std::nothrow) wchar_t[512];
        if (!text) FailAllocation(CLang::Instance()->GetString(L"DAX_MALLOC_FAIL"));
        e->GetErrorMessage(text, 512);
        delete[] text;
        e->Delete();
        return 0;
    } catch (CException* e) {
        e->Delete();
        return 0;
    }
    m_pRecordset.reset();
    m_pDatabase.reset();
    return 1;
}

void CDBAbstract::DeleteRet(CString& text) { text.Remove(L'\n'); }
