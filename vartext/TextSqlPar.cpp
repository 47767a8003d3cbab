#include "vartext/TextSqlPar.h"

#include <algorithm>
#include <climits>

#include "common/Lang.h"
#include "common/ProtectedText.h"
#include "common/RunLog.h"
#include "vartext/transports/DBAbstract.h"

namespace {

constexpr wchar_t kNoValue[] = L"NULL";

// The row that line number `lineNo` (1-based) picks, or all rows joined. Past the last row,
// auto reset takes row 1 and sets `lineNo` back to 1; otherwise there is no value.
CString ChooseRow(const std::vector<CString>& rows, int& lineNo, bool autoReset, bool readAll) {
    const auto count = static_cast<long long>(rows.size());
    if (count == 0) return kNoValue;
    if (readAll) {
        CString all;
        for (std::size_t i = 0; i < rows.size(); ++i) all += (i ? L"\n" : L"") + rows[i];
        return all;
    }
    if (lineNo > count) {
        if (!autoReset) return kNoValue;
        lineNo = 1;
        return rows.front();
    }
    return lineNo >= 1 ? rows[static_cast<std::size_t>(lineNo - 1)] : CString(kNoValue);
}

// What the stored record holds for the password: never the clear text. A text that this user
// opens is already protected and is kept as it stands, so that reading and saving again does
// not wrap it twice. Any other text is protected, even one that only has the protected form:
// it may be what the user typed, and reading opens it back to that.
std::wstring StoredPassword(const CString& password) {
    if (password.IsEmpty() || IsProtectedText(password)) return password.GetString();
    const CString stored = ProtectText(password);
    if (stored.IsEmpty())
        CRunLog::GetInstance()->WriteLog(L"%s", L"TEXT_SQL_PAR: the password could not be protected");
    return stored.GetString();
}

}  // namespace

TEXT_SQL_PAR& TEXT_SQL_PAR::operator=(const TEXT_SQL_PAR& other) {
    if (this != &other) Copy(other);
    return *this;
}

TEXT_SQL_PAR::~TEXT_SQL_PAR() = default;

void TEXT_SQL_PAR::AddAllProp(bool bForRead) {
    TEXT_ELEMENT::AddAllProp(bForRead);
    m_wstrSqlDriver = m_csSqlDriver.GetString();
    m_wstrDateSoure = m_csDataSource.GetString();
    m_wstrDatabase = m_csDatabase.GetString();
    m_wstrUserID = m_csUserID.GetString();
    m_wstrUserPwd = StoredPassword(m_csUserPwd);
    m_wstrSqlCmd = m_csSqlCmd.GetString();
    m_wstrCurrentRec_SQL = m_csCurrentRec.GetString();
    AddProp("m_wstrSqlDriver", &m_wstrSqlDriver);
    AddProp("m_wstrDateSoure", &m_wstrDateSoure);
    AddProp("m_wstrDatabase", &m_wstrDatabase);
    AddProp("m_wstrUserID", &m_wstrUserID);
    AddProp("m_wstrUserPwd", &m_wstrUserPwd);
    AddProp("m_wstrSqlCmd", &m_wstrSqlCmd);
    AddProp("m_wstrCurrentRec_SQL", &m_wstrCurrentRec_SQL);
    AddProp("m_nLineNo", &m_nLineNo);
    AddProp("m_nIncrement", &m_nIncrement);
    AddProp("m_bAutoReset", &m_bAutoReset);
    AddProp("m_bReadAll", &m_bReadAll);
    AddProp("m_nLineNoBack", &m_nLineNoBack);
    AddProp("m_nSelectCount", &m_nSelectCount);
    AddProp("m_nSelectInterval", &m_nSelectInterval);
}

void TEXT_SQL_PAR::Copy(const TEXT_SQL_PAR& other) {
    TEXT_ELEMENT::Copy(other);
    m_csSqlDriver = other.m_csSqlDriver;
    m_csDataSource = other.m_csDataSource;
    m_csDatabase = other.m_csDatabase;
    m_csUserID = other.m_csUserID;
    m_csUserPwd = other.m_csUserPwd;
    m_csSqlCmd = other.m_csSqlCmd;
    m_wstrSqlDriver = other.m_wstrSqlDriver;
    m_wstrDateSoure = other.m_wstrDateSoure;
    m_wstrDatabase = other.m_wstrDatabase;
    m_wstrUserID = other.m_wstrUserID;
    m_wstrUserPwd = other.m_wstrUserPwd;
    m_wstrSqlCmd = other.m_wstrSqlCmd;
    m_nLineNo = other.m_nLineNo;
    m_nIncrement = other.m_nIncrement;
    m_csCurrentRec = other.m_csCurrentRec;
    m_wstrCurrentRec_SQL = other.m_wstrCurrentRec_SQL;
    m_bAutoReset = other.m_bAutoReset;
    m_bReadAll = other.m_bReadAll;
    m_nLineNoBack = other.m_nLineNoBack;
    m_nSelectCount = other.m_nSelectCount;
    m_nSelectInterval = other.m_nSelectInterval;
}

TEXT_ELEMENT* TEXT_SQL_PAR::Clone() { return CloneOf(*this); }

bool TEXT_SQL_PAR::Query() {
    CDBAbstract db(m_csDataSource, m_csDatabase, m_csUserID, ReadProtectedText(m_csUserPwd));
    if (!db.Open(true, m_nSelectCount > 1 ? m_nSelectCount : 1, m_nSelectInterval)) return false;
    bool done = false;
    try {
        done = db.ExportSQLData(m_csSqlCmd) != 0;
    } catch (CException* e) {
        // A row that cannot be fetched fails this query like one that cannot be run.
        e->Delete();
    }
    if (done) db.GetRecContext(m_vRows);
    db.Close();
    return done;
}

int TEXT_SQL_PAR::GotoNext() {
    if (!Query()) return 0;
    const int line = m_nLineNo;
    CString value = ChooseRow(m_vRows, m_nLineNo, m_bAutoReset != 0, m_bReadAll != 0);
    if (!m_bReadAll && line >= 1 && line <= static_cast<long long>(m_vRows.size()))
        m_nLineNo =
            static_cast<int>(std::clamp(static_cast<long long>(line) + m_nIncrement,
                                        static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
    if (value.IsEmpty()) value = kNoValue;
    m_csCurrentRec = value;
    AddSentStringToVec(value);
    return 1;
}

CString TEXT_SQL_PAR::GetText() {
    if (!Query()) return kNoValue;
    m_csCurrentRec = ChooseRow(m_vRows, m_nLineNo, m_bAutoReset != 0, m_bReadAll != 0);
    return m_csCurrentRec.IsEmpty() ? m_csSqlCmd : m_csCurrentRec;
}

// The language text is a value: a "%" in a translation is shown as it stands.
CString TEXT_SQL_PAR::GetDescription() {
    const CString label = CLang::Instance()->GetString(L"IDC_RD_SQL") + L":";
    if (!m_csDatabase.IsEmpty()) return label + m_csDatabase;
    return label + m_csCurrentRec;
}

void TEXT_SQL_PAR::SyncAfterMark(int n) { m_csCurrentRec = GetSentString(n); }
