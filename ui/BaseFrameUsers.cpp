// The login user, the level that the name gives, and the power table that the host fills.
#include "common/Lang.h"
#include "ui/BaseFrame.h"

void CBaseFrame::SetLoginUserName(CString name) {
    m_strLoginUserName = name;
    CLang* lang = CLang::Instance();
    if (name == lang->GetString(L"IDS_ADMIN"))
        m_nLoginUserLevel = 3;
    else if (name == lang->GetString(L"IDS_DESIN"))
        m_nLoginUserLevel = 2;
    else if (name == L"Draftsman")
        m_nLoginUserLevel = 1;
    else
        m_nLoginUserLevel = 0;
}

CString CBaseFrame::GetLoginUserName() { return m_strLoginUserName; }

int CBaseFrame::GetLoginUserLevel() { return m_nLoginUserLevel; }

bool CBaseFrame::IsHaveUserPower(int n) {
    if (m_bAllPowers == 1) return true;
    if (n < 0 || n > 6) return false;
    // The host fills the table; a row that is missing or short grants nothing.
    if (m_nCurUser < 0 || static_cast<size_t>(m_nCurUser) >= m_vecUsers.size()) return false;
    const std::vector<CString>& row = m_vecUsers[m_nCurUser];
    return static_cast<size_t>(n) < row.size() && row[n] == L"1";
}
